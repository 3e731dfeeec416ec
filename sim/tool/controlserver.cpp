#include <sim/tool/controlserver.h>

#include <platform/userid.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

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
    // The process id makes the name this program's own; one left by a crashed program of the
    // same id is gone with it.
    path_ =
        userRuntimePath(u"dalvo1-sim-%1"_s.arg(QCoreApplication::applicationPid())) + u".control"_s;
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
