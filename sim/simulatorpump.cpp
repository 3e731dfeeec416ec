#include <sim/simulatorpump.h>

#include <QPointer>

#include <algorithm>
#include <limits>

SimulatorPump::SimulatorPump(const Dalvo1Simulator::Options& options, QObject* parent)
    : QObject(parent)
    , options_(options)
    , simulator_(std::make_unique<Dalvo1Simulator>(options)) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SimulatorPump::serve);
}

void SimulatorPump::restart() {
    simulator_ = std::make_unique<Dalvo1Simulator>(options_);
    closeReported_ = false;
    schedule();
}

void SimulatorPump::feed(const QByteArray& bytes) {
    simulator_->receive(bytes, nowMs());
    schedule();
}

void SimulatorPump::setHeld(bool held) {
    if (held_ == held) {
        return;
    }
    held_ = held;
    schedule();
}

void SimulatorPump::discardOutput() {
    while (!simulator_->takeDue(std::numeric_limits<qint64>::max()).isEmpty()) {
    }
    schedule();
}

qint64 SimulatorPump::nowMs() const {
    return (clock_.nsecsElapsed() + 500'000) / 1'000'000;
}

void SimulatorPump::schedule() {
    if (simulator_->isLineClosed() && !closeReported_) {
        timer_.start(0);
        return;
    }
    const std::optional<qint64> due = simulator_->nextDueMs();
    if (held_ || !due) {
        timer_.stop();
        return;
    }
    // The simulator's times are whole milliseconds to the nearest; a byte due at D has arrived
    // from D - 0.5 ms on, so the wake-up aims there instead of a whole millisecond later.
    const qint64 waitNs = *due * 1'000'000 - 500'000 - clock_.nsecsElapsed();
    timer_.start(static_cast<int>(std::clamp<qint64>((waitNs + 999'999) / 1'000'000, 0, 60'000)));
}

void SimulatorPump::serve() {
    const qint64 now = nowMs();
    simulator_->advance(now);
    if (simulator_->isLineClosed()) {
        if (!closeReported_) {
            closeReported_ = true;
            Q_EMIT lineClosed();
        }
        return;
    }
    if (!held_) {
        // One block per turn, so blocks due apart reach the host as separate arrivals.
        const QByteArray block = simulator_->takeDue(now);
        if (!block.isEmpty()) {
            const QPointer<SimulatorPump> alive(this);
            Q_EMIT output(block);
            if (alive.isNull()) {
                return;
            }
        }
    }
    schedule();
}

void SimulatorPump::setBaud(int baud) {
    options_.baud = baud;
    simulator_->setBaud(baud);
}
