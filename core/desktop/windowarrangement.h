#pragma once

#include <QRect>

#include <optional>

// Where the windows go when the user arranges them for working beside the evaluation board: the
// viewer on the right half of the screen's work area, its pin layout window (when shown) over the
// lower 9/20 of that half, and the workbench on the left of the viewer. Every rectangle is a
// window's frame. Halves and twentieths are worked out in floating point and truncated, so an odd
// width leaves the extra pixel to the workbench.
struct WindowArrangement {
    QRect viewer;
    std::optional<QRect> pinLayout; // only when the pin layout window is shown
    QRect workbench;

    friend bool operator==(const WindowArrangement&, const WindowArrangement&) = default;
};

WindowArrangement arrangeWindows(const QRect& workArea, bool pinLayoutShown);

// The workbench beside a viewer that came out viewerWidth wide (a window may refuse to be
// narrower than it can lay itself out): the rest of the work area's width, from its left edge.
QRect workbenchBeside(const QRect& workArea, int viewerWidth);

// The pin layout window opened over the viewer: as wide as the viewer, keeping its own height,
// with the bottom edges of both windows on one line.
QRect pinLayoutOver(const QRect& viewer, int pinLayoutHeight);
