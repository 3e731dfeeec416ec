/*
 * Exercises the local-socket link between program instances. A ProgramLinkServer listens on a
 * socket path derived from a window class, passes each request to its handler and sends back the
 * LinkAnswer it returns. sendLinkRequest blocks until that answer arrives, or gives an empty
 * optional at its time-out. postLinkRequest returns at once and later calls a callback tied to a
 * context object. The server is served by this thread's event loop, so blocking sends are made
 * from a second thread.
 */
#include "eventwait.h"

#include <ui/link/programlink.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRect>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window class of each test process's own, so neither a running program nor a test running
// beside this one is disturbed.
const QString kClass = u"VessikLinkTest%1"_s.arg(QCoreApplication::applicationPid());

// The sender blocks while it waits, so it runs beside the event loop that serves the request.
std::optional<LinkAnswer> sendFromAnotherThread(const LinkRequest& request, int timeoutMs = 2000) {
    auto answer =
        std::async(std::launch::async, [&] { return sendLinkRequest(kClass, request, timeoutMs); });
    // Polling through waitUntil, instead of calling get() at once, keeps this thread serving the
    // server; a direct get() would block it, and the request would only end at its time-out.
    waitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
              timeoutMs + 2000);
    // If waitUntil gave up, get() still waits for sendLinkRequest, which is bounded by timeoutMs.
    return answer.get();
}

TEST(ProgramLink, RequestsAreAnsweredAfterTheyAreHandled) {
    QString searched;
    QRect placed;
    ProgramLinkServer server(kClass, [&](const LinkRequest& request) {
        if (request.kind == LinkRequestKind::SetText)
            searched = request.text;
        if (request.kind == LinkRequestKind::Place)
            placed = QRect(request.x, request.y, request.width, request.height);
        // The second field is true only for IsMinimized, so each expectation below tells which
        // kind reached the handler.
        return LinkAnswer{true, request.kind == LinkRequestKind::IsMinimized};
    });
    ASSERT_TRUE(server.listen()) << server.errorText().toStdString();

    EXPECT_EQ(sendFromAnotherThread(linkRequest(LinkRequestKind::Find)), (LinkAnswer{true, false}));
    EXPECT_EQ(sendFromAnotherThread(linkRequest(LinkRequestKind::IsMinimized)),
              (LinkAnswer{true, true}));
    EXPECT_EQ(sendFromAnotherThread(setTextRequest(u"PRINT"_s)), (LinkAnswer{true, false}));
    EXPECT_EQ(searched, u"PRINT"_s) << "the answer comes after the search";
    sendFromAnotherThread(placeRequest(960, 0, 960, 1040));
    EXPECT_EQ(placed, QRect(960, 0, 960, 1040));

    // Only the user who runs the window may open its socket.
    const QFile::Permissions others =
        QFileInfo(ProgramLinkServer::socketPath(kClass)).permissions() &
        (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    // None of the group or other read and write bits may be set on the socket file.
    EXPECT_EQ(others, QFile::Permissions());
}

TEST(ProgramLink, OneInstanceHoldsTheName) {
    ProgramLinkServer first(kClass, [](const LinkRequest&) { return LinkAnswer{true, false}; });
    ASSERT_TRUE(first.listen());
    ProgramLinkServer second(kClass, [](const LinkRequest&) { return LinkAnswer{true, false}; });
    EXPECT_FALSE(second.listen()) << "a second instance finds the first";
    EXPECT_TRUE(sendFromAnotherThread(linkRequest(LinkRequestKind::Find)));
}

TEST(ProgramLink, ASocketLeftByACrashIsCleanedUp) {
    const QString path = ProgramLinkServer::socketPath(kClass);
    // Clears a file left by an earlier run, so the open below makes a fresh one.
    QFile::remove(path);
    {
        // A socket file nobody listens on any more, as a crashed instance leaves it.
        QFile left(path);
        // This is a plain file, not a socket, so the server has to remove it before it can listen.
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    ProgramLinkServer server(kClass, [](const LinkRequest&) { return LinkAnswer{true, false}; });
    ASSERT_TRUE(server.listen()) << server.errorText().toStdString();
    EXPECT_TRUE(sendFromAnotherThread(linkRequest(LinkRequestKind::Find)));
}

TEST(ProgramLink, NoWindowOrAHungOneNeverHangsTheSender) {
    EXPECT_FALSE(sendLinkRequest(kClass, linkRequest(LinkRequestKind::Find), 300))
        << "nobody listens";

    // A window that takes the connection and never answers.
    QLocalServer hung;
    // Removes the socket file a server in an earlier test may have left, so listen does not fail
    // on it.
    QLocalServer::removeServer(ProgramLinkServer::socketPath(kClass));
    ASSERT_TRUE(hung.listen(ProgramLinkServer::socketPath(kClass)));
    // The hung server never answers, so only the 300 ms time-out ends the send.
    EXPECT_FALSE(sendFromAnotherThread(linkRequest(LinkRequestKind::Find), 300));
}

// A posted request needs no second thread: the window it goes to may run on the sender's own.
TEST(ProgramLink, APostedRequestIsAnsweredWhileTheSenderRunsOn) {
    QString shown;
    ProgramLinkServer server(kClass, [&](const LinkRequest& request) {
        shown = request.text;
        // Echoing restore shows that the flag given to showKeywordRequest arrived intact.
        return LinkAnswer{true, request.restore};
    });
    ASSERT_TRUE(server.listen());
    QObject context;
    // The outer optional tells whether the callback ran at all; the inner one holds what it was
    // given.
    std::optional<std::optional<LinkAnswer>> answered;
    postLinkRequest(kClass, showKeywordRequest(u"表示"_s, true), &context,
                    [&](std::optional<LinkAnswer> answer) { answered = answer; });
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(*answered, (LinkAnswer{true, true}));
    EXPECT_EQ(shown, u"表示"_s);
}

TEST(ProgramLink, APostedRequestToNobodyOrAHungWindowIsAnsweredWithNothing) {
    QObject context;
    std::optional<std::optional<LinkAnswer>> answered;
    const auto post = [&] {
        // Reset so the second wait sees the second post's callback, not the first one's.
        answered.reset();
        postLinkRequest(
            kClass, linkRequest(LinkRequestKind::Find), &context,
            [&](std::optional<LinkAnswer> answer) { answered = answer; }, 300);
    };
    post();
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); })) << "nobody listens";
    EXPECT_FALSE(*answered);

    QLocalServer hung;
    QLocalServer::removeServer(ProgramLinkServer::socketPath(kClass));
    ASSERT_TRUE(hung.listen(ProgramLinkServer::socketPath(kClass)));
    post();
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); })) << "the time-out ends it";
    EXPECT_FALSE(*answered);
}

TEST(ProgramLink, APostedRequestOutlivedByItsSenderAnswersNobody) {
    QLocalServer hung;
    QLocalServer::removeServer(ProgramLinkServer::socketPath(kClass));
    ASSERT_TRUE(hung.listen(ProgramLinkServer::socketPath(kClass)));
    bool answered = false;
    auto context = std::make_unique<QObject>();
    postLinkRequest(
        kClass, linkRequest(LinkRequestKind::Find), context.get(),
        [&](std::optional<LinkAnswer>) { answered = true; }, 10000);
    // The request must be in flight before its context goes, or the test would not show a pending
    // send being dropped.
    ASSERT_TRUE(waitUntil([&] { return hung.hasPendingConnections(); }));
    context.reset();
    QLocalSocket* accepted = hung.nextPendingConnection();
    EXPECT_TRUE(waitUntil([&] { return accepted->state() == QLocalSocket::UnconnectedState; }))
        << "the sender's side closed with it";
    // Destroying the context suppressed the callback, although the 10 s time-out never came.
    EXPECT_FALSE(answered);
}

TEST(ProgramLink, AMalformedRequestIsNeverActedOn) {
    int handled = 0;
    ProgramLinkServer server(kClass, [&](const LinkRequest&) {
        ++handled;
        return LinkAnswer{true, false};
    });
    ASSERT_TRUE(server.listen());
    QLocalSocket socket;
    socket.connectToServer(ProgramLinkServer::socketPath(kClass));
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(QByteArray("\x00\x00\x00\x02\x01\x00", 6)); // Find with a stray byte
    socket.flush();
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    // The server closed the connection without calling the handler.
    EXPECT_EQ(handled, 0);
}

} // namespace
