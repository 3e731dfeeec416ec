#include <ui/windowframe.h>

#include <core/desktop/besideplacement.h>
#include <core/desktop/windowplacement.h>
#include <platform/frameextents.h>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QMargins frameMarginsOf(const QWidget& window) {
    const QWidget& top = *window.window();
    // Windows the manager leaves alone get no frame, and would never hear an answer.
    const Qt::WindowFlags flags = top.windowFlags();
    if (flags.testAnyFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) ||
        top.windowType() == Qt::Popup || top.windowType() == Qt::ToolTip)
        return {};
    // Made now if need be: a platform window knows its frame, or can ask for it, before it shows.
    (void)top.winId();
    const QWindow* handle = top.windowHandle();
    if (!handle)
        return {};
    if (const std::optional<QMargins> extents = frameExtents(*handle))
        return *extents;
    return handle->frameMargins();
}

QRect frameOf(const QWidget& window) {
    return window.geometry().marginsAdded(frameMarginsOf(window));
}

// The client area is placed, not the frame: before the window manager has framed a window the
// toolkit cannot tell one from the other, and a size the layout adjusts at showing would lose
// a position given as the frame's.
void moveFrameTo(QWidget& window, QPoint topLeft) {
    const QMargins margins = frameMarginsOf(window);
    window.setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), window.size()));
}

void setFrame(QWidget& window, const QRect& frame) {
    window.setGeometry(frame.marginsRemoved(frameMarginsOf(window)));
}

namespace {

// Gives the window the size it shows at: a dialog's layout may not have been worked out yet.
void settleSize(QWidget& window) {
    if (window.layout())
        window.layout()->activate();
}

QRect desktopOf(const QScreen* screen) {
    return screen ? screen->virtualGeometry() : QRect();
}

} // namespace

void centreOnWindow(QWidget& dialog, const QWidget& window) {
    settleSize(dialog);
    const QRect desktop = desktopOf(window.screen());
    moveFrameTo(dialog, centredOnWindow(frameOf(window), frameOf(dialog).size(), desktop));
}

void centreOnScreen(QWidget& window, const QWidget* owner) {
    settleSize(window);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    moveFrameTo(window, centredOn(screen->availableGeometry(), frameOf(window).size()));
}

void placeBesideWatched(QWidget& beside, const QWidget& window, const QWidget& watched,
                        QSize wanted, QSize least) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const BesideWindow around{screen->availableGeometry(), frameOf(window),
                              QRect(watched.mapToGlobal(QPoint()), watched.size())};
    setFrame(beside, placeBeside(around, wanted, least));
}
