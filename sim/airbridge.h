#pragma once

#include <sim/radioair.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Joins an air to the airs of the same name in other processes of this user, so simulated
// modules in separate programs hear each other. The processes meet in the user's runtime folder:
// the first one to hold the air's lock file listens on its socket and passes every packet on to
// all the others; the rest connect to it. When that one goes, another takes its place.
class AirBridge : public QObject, private RadioAir::Member {
    Q_OBJECT
public:
    AirBridge(RadioAir& air, const QString& name, QObject* parent = nullptr);
    ~AirBridge() override;

    // Where the processes sharing the air meet; the lock file is beside it.
    static QString socketPath(const QString& name);

    // Whether it is in touch with the others (listening for them, or connected).
    bool isLinked() const;
    bool isHub() const { return server_ != nullptr; }
    // How many other processes it passes packets to (the one it connects to, or those
    // connected to it).
    int peerCount() const;

Q_SIGNALS:
    void linkedChanged();

private:
    void packetOnAir(const AirPacket& packet) override;
    void meet();
    void meetLater();
    void acceptPeers();
    void watch(QLocalSocket* socket);
    void readFrom(QLocalSocket* socket);
    void forget(QLocalSocket* socket);
    void sendTo(QLocalSocket* socket, const QByteArray& line);

    RadioAir& air_;
    int memberId_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    // Connected to the process that listens, or those connected to this one when it listens.
    QList<QLocalSocket*> peers_;
    QTimer retry_;
};
