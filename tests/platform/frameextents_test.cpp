/*
 * Tests `frameExtents` on a window that has been created but not shown, against a window manager
 * the test runs itself on its own X connection. `TestWindowManager` first marks support on the
 * root window, syncs, and only then starts a thread. That thread waits for
 * `_NET_REQUEST_FRAME_EXTENTS` messages, counts them, and writes the given margins as
 * `_NET_FRAME_EXTENTS` on the asking window. The tests expect one answer to serve later calls, one
 * silent manager to be asked only once for two windows, a new manager to be asked afresh, and no
 * request at all when there is no manager.
 */
#include <platform/frameextents.h>

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Interns the atom with only_if_exists set to 0, so the name is created if needed; a failed reply
// gives `XCB_ATOM_NONE`.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A window manager of the test's own, on a display with no other: it says it answers requests
// for frames, counts them, and answers them with the frame it is given, or not at all. Its
// events are read on a thread, since the program waits for the answer.
class TestWindowManager {
public:
    explicit TestWindowManager(std::optional<QMargins> frame)
        : frame_(frame)
        , connection_(xcb_connect(nullptr, nullptr)) {
        // The root window of the first screen in the setup.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        request_ = atomNamed(connection_, "_NET_REQUEST_FRAME_EXTENTS");
        extents_ = atomNamed(connection_, "_NET_FRAME_EXTENTS");
        stop_ = atomNamed(connection_, "VESSIK_TEST_STOP");
        // An input-only 1x1 child of the root, named by `_NET_SUPPORTING_WM_CHECK` as the sign
        // that a manager is present.
        check_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, 0, check_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        setRootProperty("_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check_});
        setRootProperty("_NET_SUPPORTED", XCB_ATOM_ATOM, {extents_, request_});
        // Selecting substructure notify on the root lets client messages sent there with that mask
        // reach this connection.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // The properties and event mask must be in place on the server before a test asks, or the
        // program could find no manager.
        sync();
        events_ = std::thread([this] { answerRequests(); });
    }

    ~TestWindowManager() {
        // Sent to the check window with no mask, so it reaches the window's maker: us.
        xcb_client_message_event_t stop{};
        stop.response_type = XCB_CLIENT_MESSAGE;
        stop.format = 32;
        stop.window = check_;
        stop.type = stop_;
        xcb_send_event(connection_, 0, check_, 0, reinterpret_cast<const char*>(&stop));
        xcb_flush(connection_);
        // The thread must be done with the connection before the teardown requests are sent on it.
        events_.join();
        for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"})
            xcb_delete_property(connection_, root_, atomNamed(connection_, name));
        xcb_destroy_window(connection_, check_);
        // Waits until the properties are really gone, so a later test such as
        // WithoutAManagerNothingIsAsked sees no manager.
        sync();
        xcb_disconnect(connection_);
    }

    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    int requests() const { return requests_; }

private:
    void setRootProperty(const char* name, xcb_atom_t type, const std::vector<uint32_t>& values) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atomNamed(connection_, name),
                            type, 32, uint32_t(values.size()), values.data());
    }

    // Until the display has done what was asked of it.
    void sync() {
        // A round trip: the reply comes only after the server has handled every earlier request.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void answerRequests() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            // The 0x7f mask drops the bit that marks events delivered by SendEvent, which is how
            // both the request and the stop message arrive.
            const bool message = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE;
            const auto* asked = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // The type and window are copied before the event is freed; other events get `NONE`
            // and fall through to `continue`.
            const xcb_atom_t type = message ? asked->type : xcb_atom_t(XCB_ATOM_NONE);
            const xcb_window_t window = message ? asked->window : xcb_window_t(XCB_WINDOW_NONE);
            std::free(event);
            if (type == stop_)
                return;
            if (type != request_)
                continue;
            // Counted even when no frame is given, so a silent manager's requests can still be
            // checked.
            ++requests_;
            if (!frame_)
                continue;
            // Left, right, top and bottom.
            const uint32_t extents[] = {uint32_t(frame_->left()), uint32_t(frame_->right()),
                                        uint32_t(frame_->top()), uint32_t(frame_->bottom())};
            // The values go in left, right, top, bottom order; for example `QMargins(7, 30, 9, 4)`
            // is written as 7, 9, 30, 4.
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, extents_,
                                XCB_ATOM_CARDINAL, 32, 4, extents);
            xcb_flush(connection_);
        }
    }

    std::optional<QMargins> frame_;
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t check_ = XCB_WINDOW_NONE;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    xcb_atom_t stop_ = XCB_ATOM_NONE;
    // Atomic because the event thread increments it while the test thread reads it through
    // `requests()`.
    std::atomic<int> requests_ = 0;
    std::thread events_;
};

// A top-level window the toolkit has made but not shown.
struct UnshownWindow {
    // `create()` makes the native window without showing it.
    UnshownWindow() { window.create(); }
    QWindow window;
};

class FrameExtents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through tests/wm/under-window-manager.sh --no-window-manager";
    }
};

TEST_F(FrameExtents, AWindowNotShownYetGetsTheFrameTheManagerAnswers) {
    const TestWindowManager manager(QMargins(7, 30, 9, 4));
    UnshownWindow unshown;
    EXPECT_EQ(frameExtents(unshown.window), QMargins(7, 30, 9, 4));
    EXPECT_EQ(manager.requests(), 1);
    EXPECT_EQ(frameExtents(unshown.window), QMargins(7, 30, 9, 4)) << "known now";
    EXPECT_EQ(manager.requests(), 1) << "not asked again";
}

TEST_F(FrameExtents, AManagerThatDoesNotAnswerIsAskedOnceAndAnotherOneAgain) {
    {
        // The inner scope destroys the silent manager before the answering one exists.
        const TestWindowManager silent(std::nullopt);
        UnshownWindow first;
        UnshownWindow second;
        EXPECT_EQ(frameExtents(first.window), std::nullopt);
        EXPECT_EQ(frameExtents(second.window), std::nullopt);
        // One request for two windows: once the silent manager has not answered, the second window
        // is not asked again.
        EXPECT_EQ(silent.requests(), 1);
    }
    const TestWindowManager answering(QMargins(1, 20, 1, 1));
    UnshownWindow later;
    EXPECT_EQ(frameExtents(later.window), QMargins(1, 20, 1, 1));
    EXPECT_EQ(answering.requests(), 1);
}

TEST_F(FrameExtents, WithoutAManagerNothingIsAsked) {
    UnshownWindow unshown;
    EXPECT_EQ(frameExtents(unshown.window), std::nullopt);
}

} // namespace
