/*
 * Joins this process's air to the same-named air in other processes of the user, through a lock
 * file and a local socket beside it. meet() chooses the role: whoever takes the lock listens and
 * becomes the hub, and a process that cannot take it connects as a client. Every line read from a
 * peer is decoded, relayed by a hub to its other peers and transmitted on the local air; packets
 * on the local air are encoded and written to every peer. A client that loses the hub meets again
 * after a short delay, possibly becoming the hub itself.
 */
#include <sim/airbridge.h>

#include <sim/airmessage.h>
#include <sim/simclock.h>

#include <platform/userid.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// A process that found neither a listener nor the lock free tries again after this long.
constexpr int kRetryMs = 200;

// A name as a file name: letters, digits, '-' and '_' as they are; any other name by its hash.
QString fileNameFor(const QString& name) {
    // A plain name is 1 to 64 of these characters: "air-1" is kept as it is, while "my air" or an
    // empty name becomes the first 16 hex digits of its SHA-1.
    const bool plain =
        !name.isEmpty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        });
    if (plain) {
        return name;
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

AirBridge::AirBridge(RadioAir& air, const QString& name, QObject* parent)
    : QObject(parent)
    , air_(air)
    , memberId_(air.join(this))
    , path_(socketPath(name)) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &AirBridge::meet);
    // Called at once, so the role is chosen during construction; later attempts come only from the
    // retry timer.
    meet();
}

AirBridge::~AirBridge() {
    air_.leave(memberId_);
    for (QLocalSocket* peer : std::as_const(peers_)) {
        // Detached before the abort, so disconnected or error signals cannot run forget(), which
        // would remove entries from peers_ while it is being iterated.
        peer->disconnect(this);
        peer->abort();
    }
    if (server_ != nullptr) {
        server_->close();
    }
}

QString AirBridge::socketPath(const QString& name) {
    return userRuntimePath(u"dalvo1-air-"_s + fileNameFor(name));
}

bool AirBridge::isLinked() const {
    return isHub() ||
           (!peers_.isEmpty() && peers_.first()->state() == QLocalSocket::ConnectedState);
}

int AirBridge::peerCount() const {
    return static_cast<int>(peers_.size());
}

void AirBridge::meet() {
    lock_ = std::make_unique<QLockFile>(path_ + u".lock"_s);
    // Held as long as the process runs: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        // Holding the lock shows that no hub runs, so a socket left behind by a process that died
        // is removed before listening.
        QLocalServer::removeServer(path_);
        server_ = new QLocalServer(this);
        // Only this user may connect.
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (server_->listen(path_)) {
            connect(server_, &QLocalServer::newConnection, this, &AirBridge::acceptPeers);
            Q_EMIT linkedChanged();
            return;
        }
        // Listening failed: the lock is given back so that another process may take the hub's
        // place, and this one tries again later.
        delete server_;
        server_ = nullptr;
        lock_->unlock();
        meetLater();
        return;
    }
    // Another process holds the lock, so this one connects to its socket as a client; the hub's
    // socket sits in peers_ like any peer, and a failed connect reaches forget() through
    // errorOccurred.
    lock_.reset();
    auto* hub = new QLocalSocket(this);
    watch(hub);
    connect(hub, &QLocalSocket::connected, this, &AirBridge::linkedChanged);
    hub->connectToServer(path_);
}

void AirBridge::meetLater() {
    // A retry already pending is not restarted, so several losses in a row schedule a single
    // meet().
    if (!retry_.isActive()) {
        retry_.start();
    }
}

void AirBridge::acceptPeers() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        peer->setParent(this);
        watch(peer);
    }
}

void AirBridge::watch(QLocalSocket* socket) {
    peers_.append(socket);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] { forget(socket); });
}

void AirBridge::forget(QLocalSocket* socket) {
    // Both disconnected and errorOccurred may arrive for one socket; only the first finds it in
    // the list, and the later one returns here.
    if (!peers_.removeOne(socket)) {
        return;
    }
    socket->disconnect(this);
    // Deferred because this runs inside one of the socket's own signals.
    socket->deleteLater();
    if (!isHub()) {
        // The one that listened is gone (or never was): meet again, maybe as the one to listen.
        Q_EMIT linkedChanged();
        meetLater();
    }
}

void AirBridge::readFrom(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        // A line that reaches the size limit without its newline is longer than any message, and
        // the peer is dropped.
        const QByteArray line = socket->readLine(AirMessage::kMaxLineBytes + 1);
        if (!line.endsWith('\n')) {
            socket->abort();
            return;
        }
        std::optional<AirPacket> packet = AirMessage::decode(line, SimClock::originNs());
        if (!packet) {
            // A line that is no packet is skipped, and the connection stays open.
            continue;
        }
        // The hub relays the line as it was received, not a re-encoding, to every peer except its
        // sender, so clients hear each other.
        if (isHub()) {
            for (QLocalSocket* peer : std::as_const(peers_)) {
                if (peer != socket) {
                    sendTo(peer, line);
                }
            }
        }
        packet->senderId = memberId_;
        air_.transmit(std::move(*packet));
    }
    // More than a line's limit is waiting with no newline in it, so no acceptable line can end
    // there; the peer is dropped instead of buffering more.
    if (socket->bytesAvailable() > AirMessage::kMaxLineBytes) {
        socket->abort();
    }
}

void AirBridge::packetOnAir(const AirPacket& packet) {
    const QByteArray line = AirMessage::encode(packet, SimClock::originNs());
    for (QLocalSocket* peer : std::as_const(peers_)) {
        sendTo(peer, line);
    }
}

void AirBridge::sendTo(QLocalSocket* socket, const QByteArray& line) {
    // A socket still connecting is skipped, so that peer never receives this packet.
    if (socket->state() == QLocalSocket::ConnectedState) {
        socket->write(line);
        socket->flush();
    }
}
