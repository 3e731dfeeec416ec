#pragma once

#include <sim/dalvo1simulator.h>

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>

// Serves a Dalvo1Simulator on the event loop: what the host writes goes in stamped with the
// process's simulator clock, and a single-shot timer set for the simulator's next due time hands
// its output out. The in-process link and the pseudo-terminal program share it.
class SimulatorPump : public QObject {
    Q_OBJECT
public:
    explicit SimulatorPump(const Dalvo1Simulator::Options& options, QObject* parent = nullptr);

    // A module just switched on: no program (unless its flash runs one), nothing queued, the
    // line alive again, the pins as the world left them.
    void restart();
    // The line's speed, which paces the module's bytes both ways; kept across restarts.
    void setBaud(int baud);
    void feed(const QByteArray& bytes);
    // While held, output stays queued in the module (the host has no room for it) and a
    // running program soon waits for it to drain.
    void setHeld(bool held);
    // Drops everything queued, as bytes sent to a closed port are lost.
    void discardOutput();
    // Hands out what is due by now without waiting for the timer: a host that looks at the line
    // between two turns of its event loop.
    void serveNow() { serve(); }

    // The world outside the module's pins.
    void setPinInput(int pin, bool high);
    void setAdcInput(int channel, int value);
    // Moves the module's radio to another air; kept across restarts.
    void joinAir(std::shared_ptr<RadioAir> air);

    const Dalvo1Simulator& simulator() const { return *simulator_; }

Q_SIGNALS:
    // One block of the module's output, in order.
    void output(const QByteArray& block);
    // The module's line went dead; emitted once until restart().
    void lineClosed();
    // The pins, the radio's settings or its packet log changed.
    void stateChanged();

private:
    void makeSimulator();
    void schedule();
    void serve();
    void reportState();

    Dalvo1Simulator::Options options_;
    std::unique_ptr<Dalvo1Simulator> simulator_;
    QTimer timer_;
    quint64 reportedRevision_ = 0;
    bool held_ = false;
    bool closeReported_ = false;
};
