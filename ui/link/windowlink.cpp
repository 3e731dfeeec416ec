/*
 * Serves window requests for one widget: a lambda maps each known request kind to an action on the
 * window and an answer, and a ProgramLinkServer parented to the window runs it.
 */
#include <ui/link/windowlink.h>

#include <ui/windowframe.h>

#include <QWidget>

void restoreMinimized(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
}

void bringToFront(QWidget& window) {
    window.raise();
    window.activateWindow();
}

ProgramLinkServer* answerWindowRequests(QWidget* window, const QString& windowClass,
                                        ProgramLinkServer::Handler extra) {
    auto handler = [window, extra](const LinkRequest& request) {
        switch (request.kind) {
        case LinkRequestKind::Find:
            return LinkAnswer{true, false};
        case LinkRequestKind::IsMinimized:
            return LinkAnswer{true, window->isMinimized()};
        case LinkRequestKind::Restore:
            restoreMinimized(*window);
            return LinkAnswer{true, false};
        case LinkRequestKind::Foreground:
            bringToFront(*window);
            return LinkAnswer{true, false};
        case LinkRequestKind::Place:
            // The rectangle is the window's frame, as the arrangement computes it.
            setFrame(*window, QRect(request.x, request.y, request.width, request.height));
            return LinkAnswer{true, false};
        default:
            // Any other kind goes to extra; with none set, both flags of the answer are false.
            return extra ? extra(request) : LinkAnswer{false, false};
        }
    };
    auto* server = new ProgramLinkServer(windowClass, handler, window);
    // The server is returned whether or not listen succeeded; its errorText says why when it did
    // not.
    server->listen();
    return server;
}
