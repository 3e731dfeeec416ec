#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// The frame the window manager draws around a top-level window: its title bar and borders.
// Known for a window it has framed; for one that has not shown yet, asked of the manager, which
// works it out from what the window is, so the window can be placed by its frame from its first
// showing on. Nothing when the window system does not tell: the toolkit's own idea stands then.
std::optional<QMargins> frameExtents(const QWindow& window);
