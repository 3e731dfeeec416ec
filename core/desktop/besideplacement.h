#pragma once

#include <QRect>
#include <QSize>

// Where a window that works alongside the main window goes when it opens, such as the plot the
// user watches while typing at the console. Every rectangle is in screen coordinates; windows are
// their frames, title bar and borders included.
struct BesideWindow {
    // The screen's work area, task bars left out.
    QRect workArea;
    // The main window's frame.
    QRect window;
    // The part of the main window the user keeps an eye on meanwhile (the console).
    QRect watched;
};

// The new window's frame. It stands beside the main window, right of it first, else left of it,
// below or above it: at the size it wants where a side has room for that, else at the size the
// roomiest side gives it, when that is no less than its least size. Where no side of the window
// has room, it stands beside the watched part in the same way, over the rest of the window. Where
// no side of that has room either, it keeps its size and goes where it covers the watched part
// least, then the window least, then nearest the spot right of the window's top. It always lies
// within the work area, shrunk to it where it is larger.
QRect placeBeside(const BesideWindow& around, QSize wanted, QSize least);

// Whether a frame the user left is still where it can be taken hold of by its title bar: its top
// edge inside the work area's height, with enough of its width over the work area to grab.
// A screen that was unplugged since leaves a frame out of reach.
bool isWithinReach(const QRect& frame, const QRect& workArea);
