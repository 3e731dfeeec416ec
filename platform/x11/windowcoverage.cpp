/*
 * Reports on X11 whether a window is fully covered, by adding visibility changes to the events the
 * server sends for it and picking those events out of the toolkit's own native event stream.
 * CoverageWatch owns a Native filter, installed when it is built and removed when it goes, and
 * watch() hands the window on to it. Only one window id is watched at a time. coveredChanged is
 * true for a fully obscured window and false for every other visibility state.
 */
#include <platform/windowcoverage.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

// The server's visibility events for the watched window, from the toolkit's own connection.
class CoverageWatch::Native final : public QAbstractNativeEventFilter {
public:
    explicit Native(CoverageWatch& owner)
        : owner_(owner) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Native() override {
        // The application may already be gone when the watch is destroyed.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void watch(QWindow& window) {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        // Without an X11 connection nothing is selected and watched_ stays 0, so the filter lets
        // every event pass.
        if (!x11 || !x11->connection())
            return;
        const auto id = xcb_window_t(window.winId());
        if (id == watched_)
            return;
        watched_ = id;
        xcb_connection_t* connection = x11->connection();
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, id), nullptr);
        if (!attributes)
            return;
        // The window's present selection is kept and one bit is added; setting the mask alone
        // would drop the events the toolkit itself selected.
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        // xcb allocates replies with malloc, so they are released with free.
        std::free(attributes);
        xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (watched_ == 0 || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        if (visibility->window == watched_)
            Q_EMIT owner_.coveredChanged(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
        // Visibility events are always passed on to Qt as well.
        return false;
    }

private:
    CoverageWatch& owner_;
    xcb_window_t watched_ = 0;
};

CoverageWatch::CoverageWatch()
    : native_(std::make_unique<Native>(*this)) {}

CoverageWatch::~CoverageWatch() = default;

void CoverageWatch::watch(QWindow& window) {
    native_->watch(window);
}
