#pragma once

#include <sim/controlcommands.h>
#include <sim/simulatorpump.h>

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The control channel of a served module: a local socket in the user's runtime folder, reachable
// by that user only, that answers the commands of ControlCommands line by line.
class ControlServer : public QObject, private ModuleControls {
    Q_OBJECT
public:
    explicit ControlServer(SimulatorPump& pump, QObject* parent = nullptr);
    ~ControlServer() override;

    // Listens; on failure errorText() says why.
    bool listen();
    QString path() const { return path_; }
    QString errorText() const { return errorText_; }

private:
    const Dalvo1Simulator& module() const override { return pump_.simulator(); }
    void setPinInput(int pin, bool high) override { pump_.setPinInput(pin, high); }
    void setAdcInput(int channel, int value) override { pump_.setAdcInput(channel, value); }
    void serve(QLocalSocket* socket);

    SimulatorPump& pump_;
    QLocalServer* server_;
    QString path_;
    QString errorText_;
};
