/*
 * Finds a frame for a window that opens beside the main window. placeBeside shrinks the wanted and
 * least sizes to the work area, then tries besideOf on the window and then on the watched part.
 * besideOf walks the four sides in kSides order: stripBeside gives the free strip on a side, and
 * inStrip fits a frame into it. When no side fits even the least size, leastCovering tries a grid
 * of candidate corners and keeps the one with the lowest cost.
 */
#include <core/desktop/besideplacement.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

enum class Side { Right, Left, Below, Above };

// This order is the order of preference: the first side with room for the full wanted size wins.
constexpr std::array kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// A title bar this tall and this wide is enough to take a window by.
constexpr int kGripHeight = 24;
constexpr int kGripWidth = 48;

qint64 areaOf(const QRect& r) {
    // Areas are computed in qint64 so the product of a large width and height does not overflow
    // int; an empty rectangle counts as 0.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

qint64 overlap(const QRect& a, const QRect& b) {
    return areaOf(a.intersected(b));
}

// The part of the work area on one side of a rectangle, across the whole work area; empty
// where the rectangle reaches the work area's edge on that side.
QRect stripBeside(const QRect& area, const QRect& of, Side side) {
    // QRect's right() and bottom() are the last pixel inside, hence the +1 and -1 below to start
    // just outside of.
    int left = area.left();
    int top = area.top();
    int right = area.right();
    int bottom = area.bottom();
    switch (side) {
    case Side::Right:
        left = std::max(left, of.right() + 1);
        break;
    case Side::Left:
        right = std::min(right, of.left() - 1);
        break;
    case Side::Below:
        top = std::max(top, of.bottom() + 1);
        break;
    case Side::Above:
        bottom = std::min(bottom, of.top() - 1);
        break;
    }
    // Example: when of reaches the area's right edge, left ends up one past right, so the Right
    // strip is empty.
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The frame in the strip on one side of a rectangle, against that rectangle's edge and level
// with it, as large as wanted and the strip allow; nothing where that is below the least size.
std::optional<QRect> inStrip(const QRect& strip, const QRect& of, Side side, QSize wanted,
                             QSize least) {
    // The frame is shrunk to the strip, and dropped if that takes it below least in either
    // direction.
    const QSize size = wanted.boundedTo(strip.size());
    if (strip.isEmpty() || size.width() < least.width() || size.height() < least.height())
        return std::nullopt;
    const int lastLeft = strip.right() - size.width() + 1;
    const int lastTop = strip.bottom() - size.height() + 1;
    QPoint topLeft;
    switch (side) {
    case Side::Right:
    case Side::Left:
        topLeft.setX(side == Side::Right ? strip.left() : lastLeft);
        // Level with of means the frame's top matches of's top, pushed back inside the strip where
        // the frame would run past it.
        topLeft.setY(std::clamp(of.top(), strip.top(), lastTop));
        break;
    case Side::Below:
    case Side::Above:
        topLeft.setY(side == Side::Below ? strip.top() : lastTop);
        topLeft.setX(std::clamp(of.left(), strip.left(), lastLeft));
        break;
    }
    return QRect(topLeft, size);
}

// The first side with room for the wanted size, else the side that gives the most.
std::optional<QRect> besideOf(const QRect& area, const QRect& of, QSize wanted, QSize least) {
    std::optional<QRect> roomiest;
    for (const Side side : kSides) {
        const std::optional<QRect> spot =
            inStrip(stripBeside(area, of, side), of, side, wanted, least);
        if (!spot)
            continue;
        // An exact fit returns at once, so later sides are never tried. Otherwise only a strictly
        // larger area replaces roomiest, so a tie keeps the earlier side.
        if (spot->size() == wanted)
            return spot;
        if (!roomiest || areaOf(*spot) > areaOf(*roomiest))
            roomiest = spot;
    }
    return roomiest;
}

QRect leastCovering(const BesideWindow& around, QSize size) {
    const QRect& area = around.workArea;
    const QRect& window = around.window;
    const QRect& watched = around.watched;
    const int lastLeft = area.right() - size.width() + 1;
    const int lastTop = area.bottom() - size.height() + 1;
    // The candidate left edges lie just right and left of the window and of the watched part, and
    // flush with each side of the work area. The ys lie level with the window's top and bottom,
    // flush with the area, and just below and above the watched part.
    const std::array xs{window.right() + 1,  window.left() - size.width(), area.left(), lastLeft,
                        watched.right() + 1, watched.left() - size.width()};
    const std::array ys{window.top(),         window.bottom() - size.height() + 1,
                        area.top(),           lastTop,
                        watched.bottom() + 1, watched.top() - size.height()};
    // preferred is right of the window and level with its top, clamped into the area. It is also
    // the starting best, so the result never costs more than it.
    const QPoint preferred(std::clamp(window.right() + 1, area.left(), lastLeft),
                           std::clamp(window.top(), area.top(), lastTop));
    // The tuples compare in order: overlap with the watched part first, then overlap with the
    // window, then distance from preferred.
    auto cost = [&](const QRect& r) {
        return std::tuple(overlap(r, watched), overlap(r, window),
                          (r.topLeft() - preferred).manhattanLength());
    };
    QRect best(preferred, size);
    for (const int x : xs) {
        for (const int y : ys) {
            // Each candidate is clamped into the work area, and placeBeside has already bounded
            // size to the area, so the frame lies inside it.
            const QRect spot(
                QPoint(std::clamp(x, area.left(), lastLeft), std::clamp(y, area.top(), lastTop)),
                size);
            // Strict less-than keeps the earlier candidate on a tie.
            if (cost(spot) < cost(best))
                best = spot;
        }
    }
    return best;
}

} // namespace

QRect placeBeside(const BesideWindow& around, QSize wanted, QSize least) {
    const QRect& area = around.workArea;
    if (area.isEmpty())
        return QRect(QPoint(around.window.right() + 1, around.window.top()), wanted);
    wanted = wanted.boundedTo(area.size());
    // least is capped at wanted, so a wanted size below least can still be placed.
    least = least.boundedTo(wanted);
    if (const std::optional<QRect> spot = besideOf(area, around.window, wanted, least))
        return *spot;
    if (const std::optional<QRect> spot = besideOf(area, around.watched, wanted, least))
        return *spot;
    return leastCovering(around, wanted);
}

bool isWithinReach(const QRect& frame, const QRect& workArea) {
    if (frame.isEmpty() || workArea.isEmpty())
        return false;
    // This is the width of the frame's overlap with the work area; it comes out zero or negative
    // where they do not meet side by side.
    const int overWidth =
        std::min(frame.right(), workArea.right()) - std::max(frame.left(), workArea.left()) + 1;
    // The top must lie in the work area, with kGripHeight rows still inside below it. The overlap
    // must reach kGripWidth, or the whole width of a narrower frame. Example: a 300-wide frame
    // with 40 pixels over the area fails, since 40 < 48.
    return frame.top() >= workArea.top() && frame.top() + kGripHeight - 1 <= workArea.bottom() &&
           overWidth >= std::min(kGripWidth, frame.width());
}
