#pragma once

#include <core/link/linkmessage.h>

#include <QHash>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

class QLocalSocket;

// How one program reaches the other's main window: each main window listens on a local socket
// named after its window class and the user, which only that user can open. A request is
// answered once the window has done what it asks, so the sender can wait for it.
class ProgramLinkServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<LinkAnswer(const LinkRequest&)>;

    ProgramLinkServer(QString windowClass, Handler handler, QObject* parent = nullptr);
    ~ProgramLinkServer() override;

    // Starts listening. False when a live instance of the window already listens (it holds the
    // lock), or when the socket cannot be made; a socket left by a crashed instance is removed.
    bool listen();
    QString errorText() const { return errorText_; }

    // The socket's full path for a window class: the user's runtime folder, the class and the
    // user id.
    static QString socketPath(const QString& windowClass);

private:
    void accept();
    void serve(QLocalSocket* socket);

    QString windowClass_;
    Handler handler_;
    QLocalServer server_;
    std::unique_ptr<QLockFile> lock_;
    QHash<QLocalSocket*, QByteArray> pending_;
    QString errorText_;
};

// Sends a request to the window of that class without waiting for it: answered runs later on
// context's thread with the answer, or with nothing when no such window listens or it does not
// answer within the time. It never runs once context is gone.
void postLinkRequest(const QString& windowClass, const LinkRequest& request, QObject* context,
                     std::function<void(std::optional<LinkAnswer>)> answered, int timeoutMs = 2000);

// Sends a request to the window of that class and waits for its answer; nothing when no such
// window listens, or when it does not answer within the time (a hung window never hangs the
// sender). Blocks the calling thread for at most timeoutMs.
std::optional<LinkAnswer> sendLinkRequest(const QString& windowClass, const LinkRequest& request,
                                          int timeoutMs = 2000);
