#pragma once

#include <sim/dalvo1simulator.h>
#include <sim/simulatorpump.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// Serves the simulated module on a pseudo-terminal, so any program that opens serial ports can
// talk to it through the terminal's slave side.
//
// The server keeps the slave open itself: without that, the master reads EIO whenever no
// client has the slave open, and a client closing and reopening the port would hang it up.
class PtyServer : public QObject {
    Q_OBJECT
public:
    explicit PtyServer(const Dalvo1Simulator::Options& options, QObject* parent = nullptr);
    ~PtyServer() override;

    // Creates the terminal; on failure errorText() says why.
    bool open();
    QString slavePath() const { return slavePath_; }
    // The module served, for its control channel.
    SimulatorPump& pump() { return pump_; }
    QString errorText() const { return errorText_; }

Q_SIGNALS:
    // The module's line went dead and the terminal is closed.
    void lineClosed();

private:
    bool fail(const char* what);
    void readMaster();
    void writeMaster();
    void queueOutput(const QByteArray& block);
    void closeTerminal();

    SimulatorPump pump_;
    int master_ = -1;
    int slave_ = -1;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    QTimer readRetry_;
    QByteArray unwritten_;
    QString slavePath_;
    QString errorText_;
};
