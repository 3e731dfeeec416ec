/*
 * Works out top-left corners for frames as they open, centred on another frame or standing on a
 * spot.
 */
#include <core/desktop/windowplacement.h>

#include <algorithm>

QPoint centredOn(const QRect& around, const QSize& frameSize) {
    return {around.x() + (around.width() - frameSize.width()) / 2,
            around.y() + (around.height() - frameSize.height()) / 2};
}

QPoint centredOnWindow(const QRect& window, const QSize& frameSize, const QRect& desktop) {
    const QPoint centred = centredOn(window, frameSize);
    // Only the top and left are clamped, so a large dialog may still run past the right or bottom.
    return {std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top())};
}

QPoint standingOn(const QPoint& spot, const QSize& frameSize) {
    return {spot.x(), spot.y() - frameSize.height()};
}
