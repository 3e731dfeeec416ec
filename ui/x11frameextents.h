#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// The frame an X11 window manager gives the window, asked of it before the window is mapped
// when it has not framed the window yet. Nothing when the display is not X11 or the manager
// cannot tell.
std::optional<QMargins> x11FrameExtents(const QWindow& window);
