#include <ui/windowcover.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef VESSIK_X11_FRAMES
#include <xcb/xcb.h>

#include <cstdlib>
#endif

WindowCover::WindowCover(QWidget& window)
    : QObject(&window)
    , window_(window) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    if (window_.testAttribute(Qt::WA_WState_Created))
        watchVisibility();
}

WindowCover::~WindowCover() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            watchVisibility();
            break;
        // Whatever the server said, a window the user works in is drawn.
        case QEvent::WindowActivate:
        case QEvent::Hide:
            setCovered(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCover::setCovered(bool covered) {
    if (covered == covered_)
        return;
    covered_ = covered;
    // Updates asked for while covered are dropped; enabling them again repaints the window whole.
    window_.setUpdatesEnabled(!covered);
}

void WindowCover::watchVisibility() {
#ifdef VESSIK_X11_FRAMES
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window_.testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = xcb_window_t(window_.winId());
    if (id == watchedId_)
        return;
    watchedId_ = id;
    xcb_connection_t* connection = x11->connection();
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
#endif
}

bool WindowCover::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef VESSIK_X11_FRAMES
    if (watchedId_ == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
    if (visibility->window == watchedId_)
        setCovered(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}
