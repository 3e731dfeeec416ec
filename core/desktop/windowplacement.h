#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes when it opens. Every rectangle here is a window's frame, title bar and
// borders included, as the user sees it; every point is the top-left corner of a frame.

// A frame of the given size centred on another frame or on a screen's work area. Halves are
// truncated toward zero, so an odd difference leaves the extra pixel below and to the right.
QPoint centredOn(const QRect& around, const QSize& frameSize);

// A dialog centred on the main window, but never above or left of the desktop: its title bar
// stays where the user can take hold of it.
QPoint centredOnWindow(const QRect& window, const QSize& frameSize, const QRect& desktop);

// A box that asks about a spot of the text: its bottom-left corner on the spot's top-left
// corner, so it stands just above what it asks about without hiding it.
QPoint standingOn(const QPoint& spot, const QSize& frameSize);
