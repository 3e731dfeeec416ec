#include <platform/frameextents.h>

// Where no window manager of its own is asked, the toolkit knows each frame itself.
std::optional<QMargins> frameExtents(const QWindow&) {
    return std::nullopt;
}
