#pragma once

#include <platform/pseudoterminalhost.h>
#include <sim/dalvo1simulator.h>
#include <sim/simulatorpump.h>

#include <QObject>
#include <QString>

// Serves the simulated module on a pseudo-terminal, so any program that opens serial ports can
// talk to it through the terminal's client side.
class PtyServer : public QObject {
    Q_OBJECT
public:
    explicit PtyServer(const Dalvo1Simulator::Options& options, QObject* parent = nullptr);

    // Creates the terminal; on failure errorText() says why.
    bool open();
    QString slavePath() const { return terminal_.clientPath(); }
    // The module served, for its control channel.
    SimulatorPump& pump() { return pump_; }
    QString errorText() const { return terminal_.errorText(); }

Q_SIGNALS:
    // The module's line went dead and the terminal is closed.
    void lineClosed();

private:
    void holdWhileUnread();

    SimulatorPump pump_;
    PseudoTerminalHost terminal_;
};
