#include <platform/frameextents.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace {

// How long a window manager may take to answer. One that lets a request go unanswered is not
// waited for again while it runs: the toolkit's guess stands for its windows.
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

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, uint32_t count) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, count), nullptr));
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> extentsOf(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t extents) {
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

// The window the running manager names itself by; another manager that comes up later has
// another one.
xcb_window_t runningManager(xcb_connection_t* connection) {
    const auto reply =
        property(connection, rootOf(connection), atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"),
                 XCB_ATOM_WINDOW, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool managerAnswers(xcb_connection_t* connection, xcb_atom_t request) {
    const auto reply = property(connection, rootOf(connection),
                                atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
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

// The toolkit reads every event of its own connection on a thread of its own, so the answer is
// awaited on a connection of ours: the manager's change of the property is an event there too.
class AnswerConnection {
public:
    AnswerConnection()
        : connection_(xcb_connect(nullptr, nullptr)) {}
    ~AnswerConnection() { xcb_disconnect(connection_); }
    AnswerConnection(const AnswerConnection&) = delete;
    AnswerConnection& operator=(const AnswerConnection&) = delete;

    // Whether this connection reaches the display that shows the window: the toolkit marks its
    // windows with the program's process id.
    bool reaches(xcb_window_t window) const {
        if (xcb_connection_has_error(connection_) != 0)
            return false;
        static const xcb_atom_t pid = atomNamed(connection_, "_NET_WM_PID");
        const auto reply = property(connection_, window, pid, XCB_ATOM_CARDINAL, 1);
        return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
               *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) ==
                   uint32_t(QCoreApplication::applicationPid());
    }

    // A manager that let a request go unanswered is not asked again while it runs: its check
    // window is watched, and its end (a manager restarting may come back with the same window
    // id) makes it one to ask again.
    void rememberSilent(xcb_window_t manager) {
        silent_ = manager;
        watch(manager, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_flush(connection_);
    }
    bool isSilent(xcb_window_t manager) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            take(Reply<xcb_generic_event_t>(event));
        return manager == silent_;
    }

    std::optional<QMargins> ask(xcb_window_t window, xcb_atom_t extents, xcb_atom_t request) {
        watch(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
        // Looked at after the watch began: an answer that came meanwhile is not missed.
        std::optional<QMargins> answer = extentsOf(connection_, window, extents);
        if (!answer) {
            send(window, request);
            answer = awaitAnswer(window, extents);
        }
        watch(window, XCB_EVENT_MASK_NO_EVENT);
        xcb_flush(connection_);
        return answer;
    }

private:
    void watch(xcb_window_t window, uint32_t mask) {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    void send(xcb_window_t window, xcb_atom_t request) {
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = window;
        ask.type = request;
        xcb_send_event(connection_, 0, rootOf(connection_),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(connection_);
    }

    // Until the manager sets the property or the time is up; the connection's socket is waited
    // on, nothing is looked at in between.
    std::optional<QMargins> awaitAnswer(xcb_window_t window, xcb_atom_t extents) {
        const QDeadlineTimer deadline(kAnswerMs);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if (take(Reply<xcb_generic_event_t>(event)) == Answered{window, extents})
                    return extentsOf(connection_, window, extents);
            }
            if (xcb_connection_has_error(connection_) != 0)
                return std::nullopt;
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            const int ready = ::poll(&socket, 1, int(deadline.remainingTime()));
            if (ready == 0 || (ready < 0 && errno != EINTR))
                return std::nullopt;
        }
    }

    struct Answered {
        xcb_window_t window = XCB_WINDOW_NONE;
        xcb_atom_t property = XCB_ATOM_NONE;
        bool operator==(const Answered&) const = default;
    };

    // The end of a silent manager is noted; a property set is handed back.
    Answered take(const Reply<xcb_generic_event_t>& event) {
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == silent_)
                silent_ = XCB_WINDOW_NONE;
            return {};
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notice->state != XCB_PROPERTY_NEW_VALUE)
                return {};
            return {notice->window, notice->atom};
        }
        default:
            return {};
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t silent_ = XCB_WINDOW_NONE;
};

} // namespace

std::optional<QMargins> frameExtents(const QWindow& window) {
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
    // Looked up each time: a window manager may come up after the program.
    const xcb_window_t manager = runningManager(connection);
    if (manager == XCB_WINDOW_NONE || !managerAnswers(connection, request))
        return std::nullopt;
    static AnswerConnection answers;
    if (!answers.reaches(id) || answers.isSilent(manager))
        return std::nullopt;
    const std::optional<QMargins> answer = answers.ask(id, extents, request);
    if (!answer)
        answers.rememberSilent(manager);
    return answer;
}
