#include <ui/x11frameextents.h>

#ifdef VESSIK_X11_FRAMES

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How long a window manager may take to answer; one that does not answer gets a frame guessed.
constexpr int kAnswerMs = 1000;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> extentsOf(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t extents) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

bool managerAnswers(xcb_connection_t* connection, xcb_atom_t request) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection), atomNamed(connection, "_NET_SUPPORTED"),
                         XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int index = 0; index < count; ++index) {
        if (supported[index] == request)
            return true;
    }
    return false;
}

} // namespace

std::optional<QMargins> x11FrameExtents(const QWindow& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    static const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    static const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (const std::optional<QMargins> known = extentsOf(connection, id, extents))
        return known;
    // A window on the screen is the manager's already: the toolkit finds its frame itself.
    if (window.isVisible())
        return std::nullopt;
    // Asked again each time: a window manager may come up after the program.
    if (!managerAnswers(connection, request))
        return std::nullopt;

    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection);
    // The answer is a property the manager sets on the window; its notice goes to the toolkit's
    // own event queue, so the property itself is looked at until it is there.
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        if (const std::optional<QMargins> answered = extentsOf(connection, id, extents))
            return answered;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::usleep(500);
    }
}

#else

std::optional<QMargins> x11FrameExtents(const QWindow&) {
    return std::nullopt;
}

#endif
