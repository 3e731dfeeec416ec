/*
 * Carries requests between the two programs over a per-user local socket. The server takes a lock
 * file, then listens; each connection's bytes gather in a per-socket buffer until linkFrameLength
 * reports a whole frame, which is decoded, passed to the handler and answered on the same socket.
 * sendLinkRequest runs the client side blocking under one deadline, while postLinkRequest hands it
 * to a self-deleting PostedLinkRequest driven by socket signals.
 */
#include <ui/link/programlink.h>

#include <platform/userid.h>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

ProgramLinkServer::ProgramLinkServer(QString windowClass, Handler handler, QObject* parent)
    : QObject(parent)
    , windowClass_(std::move(windowClass))
    , handler_(std::move(handler)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ProgramLinkServer::accept);
}

ProgramLinkServer::~ProgramLinkServer() {
    // The connections go first: their handlers refer to what this object holds.
    for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>()) {
        // Cutting the connections to this first keeps the disconnected lambda from touching
        // pending_ while the socket is being deleted.
        socket->disconnect(this);
        delete socket;
    }
    server_.close();
}

QString ProgramLinkServer::socketPath(const QString& windowClass) {
    return userRuntimePath(windowClass);
}

bool ProgramLinkServer::listen() {
    const QString path = socketPath(windowClass_);
    lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // With a stale time of 0 a lock is never given up for its age alone.
    lock_->setStaleLockTime(0);
    // The lock says whether a live instance holds the name; a dead one's lock and socket go.
    if (!lock_->tryLock(0)) {
        errorText_ = QStringLiteral("another instance is running");
        lock_.reset();
        return false;
    }
    // Only reached while holding the lock, so a socket file found here is left over and can be
    // removed before listening.
    QLocalServer::removeServer(path);
    if (!server_.listen(path)) {
        errorText_ = server_.errorString();
        // Dropping the lock on failure lets a later call try the name again.
        lock_.reset();
        return false;
    }
    return true;
}

void ProgramLinkServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
        // Bytes already buffered are served now rather than left for a later readyRead.
        if (socket->bytesAvailable() > 0)
            serve(socket);
    }
}

void ProgramLinkServer::serve(QLocalSocket* socket) {
    // operator[] makes an empty buffer for a socket seen for the first time; partial frames wait
    // in it between reads.
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    for (;;) {
        // Length counts the four-byte prefix: 0 means the frame is incomplete, below 0 malformed;
        // a frame of length 10 carries payload bytes 4 to 9.
        const qsizetype length = linkFrameLength(buffer);
        if (length == 0)
            return;
        const std::optional<LinkRequest> request =
            length > 0 ? decodeLinkRequest(QByteArrayView(buffer).sliced(4, length - 4))
                       : std::nullopt;
        // Whatever is not a request of ours ends the connection; nothing of it is acted on.
        if (!request) {
            pending_.remove(socket);
            socket->abort();
            return;
        }
        // The frame is removed before the handler runs, so the next pass of the loop looks at the
        // bytes after it.
        buffer.remove(0, length);
        const LinkAnswer answer = handler_(*request);
        socket->write(encodeLinkAnswer(answer));
        socket->flush();
    }
}

std::optional<LinkAnswer> sendLinkRequest(const QString& windowClass, const LinkRequest& request,
                                          int timeoutMs) {
    // One deadline spans connecting, writing and reading, so the whole exchange stays within
    // timeoutMs.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(ProgramLinkServer::socketPath(windowClass));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    socket.write(encodeLinkRequest(request));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return std::nullopt;
    QByteArray buffer;
    // Reads until a whole frame is buffered; a malformed length or a stall past the deadline gives
    // nothing.
    while (!deadline.hasExpired()) {
        const qsizetype length = linkFrameLength(buffer);
        if (length < 0)
            return std::nullopt;
        if (length > 0)
            return decodeLinkAnswer(QByteArrayView(buffer).sliced(4, length - 4));
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        buffer += socket.readAll();
    }
    return std::nullopt;
}

namespace {

// One request on its way: the socket's signals carry it, so the sender's thread keeps running.
class PostedLinkRequest : public QObject {
public:
    using Answered = std::function<void(std::optional<LinkAnswer>)>;

    // Parented to context, so deleting context deletes the request and its socket, and answered
    // can no longer run.
    PostedLinkRequest(QObject* context, QByteArray frame, Answered answered, int timeoutMs)
        : QObject(context)
        , frame_(std::move(frame))
        , answered_(std::move(answered)) {
        // The frame is written only once the connection is made, since start merely begins
        // connecting.
        connect(&socket_, &QLocalSocket::connected, this, [this] { socket_.write(frame_); });
        connect(&socket_, &QLocalSocket::readyRead, this, &PostedLinkRequest::read);
        connect(&socket_, &QLocalSocket::errorOccurred, this, [this] { finish(std::nullopt); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
        timer_.start(timeoutMs);
    }

    void start(const QString& windowClass) {
        socket_.connectToServer(ProgramLinkServer::socketPath(windowClass));
    }

private:
    void read() {
        buffer_ += socket_.readAll();
        const qsizetype length = linkFrameLength(buffer_);
        if (length < 0)
            finish(std::nullopt);
        else if (length > 0)
            finish(decodeLinkAnswer(QByteArrayView(buffer_).sliced(4, length - 4)));
    }

    void finish(std::optional<LinkAnswer> answer) {
        // finished_ lets only the first of answer, error or timeout through; any later one returns
        // here.
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        // Disconnecting before abort keeps any signals abort raises from calling back into this
        // object.
        socket_.disconnect(this);
        socket_.abort();
        // deleteLater defers the deletion, so answered_ can still be called on this object just
        // below.
        deleteLater();
        if (answered_)
            answered_(answer);
    }

    QLocalSocket socket_;
    QTimer timer_;
    QByteArray frame_;
    QByteArray buffer_;
    Answered answered_;
    bool finished_ = false;
};

} // namespace

void postLinkRequest(const QString& windowClass, const LinkRequest& request, QObject* context,
                     std::function<void(std::optional<LinkAnswer>)> answered, int timeoutMs) {
    auto* posted =
        new PostedLinkRequest(context, encodeLinkRequest(request), std::move(answered), timeoutMs);
    posted->start(windowClass);
}
