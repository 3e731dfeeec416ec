#include <sim/tool/controlserver.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// A command is a short line; a client that sends more without a line end is dropped.
constexpr qsizetype kMaxLineBytes = 1024;

} // namespace

ControlServer::ControlServer(SimulatorPump& pump, QObject* parent)
    : QObject(parent)
    , pump_(pump)
    , server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

ControlServer::~ControlServer() {
    server_->close();
}

bool ControlServer::listen() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The process id makes the name this program's own; one left by a crashed program of the
    // same id is gone with it.
    path_ =
        QDir(folder).filePath(u"dalvo1-sim-%1.control"_s.arg(QCoreApplication::applicationPid()));
    QLocalServer::removeServer(path_);
    if (!server_->listen(path_)) {
        errorText_ = server_->errorString();
        return false;
    }
    return true;
}

void ControlServer::serve(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxLineBytes + 1);
        socket->write(ControlCommands::answer(line, *this) + '\n');
    }
    if (socket->bytesAvailable() > kMaxLineBytes) {
        socket->abort();
    }
}
