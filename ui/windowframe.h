#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-level windows placed by their frames, the title bar and borders the window manager adds,
// as the user sees them. A window manager frames a window only once it shows, so the frame of a
// window that has not shown yet is asked of the window manager beforehand: a window is then
// where it belongs from its first showing on.

// The frame around the window's client area (none where the platform draws no frame).
QMargins frameMarginsOf(const QWidget& window);

// The window's frame where it stands, or will stand when it shows.
QRect frameOf(const QWidget& window);

// Puts the window's frame's top-left corner at the point, shown or not.
void moveFrameTo(QWidget& window, QPoint topLeft);

// Moves and sizes the window so that its frame is the rectangle; the client area takes what
// the frame leaves of it.
void setFrame(QWidget& window, const QRect& frame);

// Centres a dialog on its main window's frame, at the size the dialog will show at.
void centreOnWindow(QWidget& dialog, const QWidget& window);

// Centres a window on the work area of the screen that shows owner (the primary screen without
// one).
void centreOnScreen(QWidget& window, const QWidget* owner = nullptr);

// Places a window that works alongside another (the plot, the simulator's panel) beside it where
// the screen has room, else where it covers the part the user watches meanwhile (the console)
// least; at the frame size wanted, or no smaller than the least one where a side gives less.
void placeBesideWatched(QWidget& beside, const QWidget& window, const QWidget& watched,
                        QSize wanted, QSize least);
