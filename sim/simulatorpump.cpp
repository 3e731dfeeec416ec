#include <sim/simulatorpump.h>

#include <sim/simclock.h>

#include <QPointer>

#include <algorithm>
#include <limits>

SimulatorPump::SimulatorPump(const Dalvo1Simulator::Options& options, QObject* parent)
    : QObject(parent)
    , options_(options) {
    // What the flash holds survives a restart, as it survives a power cycle.
    options_.flashWritten = [this, written = options.flashWritten](const FlashContents& flash) {
        options_.flash = flash;
        if (written) {
            written(flash);
        }
    };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SimulatorPump::serve);
    makeSimulator();
    // A module whose flash runs a program at power-on starts as soon as the event loop runs.
    schedule();
}

void SimulatorPump::makeSimulator() {
    const ModulePins* before = simulator_ ? &simulator_->hardware().pins() : nullptr;
    auto simulator = std::make_unique<Dalvo1Simulator>(options_);
    if (before != nullptr) {
        for (int pin = 0; pin < ModulePins::kPinCount; ++pin) {
            simulator->setPinInput(pin, before->pin(pin).external);
        }
        for (int channel = 0; channel < ModulePins::kAdcChannels; ++channel) {
            simulator->setAdcInput(channel, before->adc(channel));
        }
    }
    simulator_ = std::move(simulator);
    // A packet the module may be waiting for can come before the time planned: look again then,
    // from the event loop, since the packet's sender is in the middle of its own statement.
    simulator_->setWakeUp([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                schedule();
                reportState();
            },
            Qt::QueuedConnection);
    });
}

void SimulatorPump::restart() {
    makeSimulator();
    closeReported_ = false;
    schedule();
    reportedRevision_ = simulator_->stateRevision();
    Q_EMIT stateChanged();
}

void SimulatorPump::feed(const QByteArray& bytes) {
    simulator_->receive(bytes, SimClock::nowMs());
    schedule();
    reportState();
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

void SimulatorPump::setPinInput(int pin, bool high) {
    simulator_->setPinInput(pin, high);
    schedule();
    reportState();
}

void SimulatorPump::setAdcInput(int channel, int value) {
    simulator_->setAdcInput(channel, value);
    schedule();
    reportState();
}

void SimulatorPump::joinAir(std::shared_ptr<RadioAir> air) {
    options_.air = air;
    simulator_->joinAir(std::move(air));
    schedule();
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
    const qint64 elapsedNs = SimClock::machineNs() - SimClock::originNs();
    const qint64 waitNs = *due * 1'000'000 - 500'000 - elapsedNs;
    timer_.start(static_cast<int>(std::clamp<qint64>((waitNs + 999'999) / 1'000'000, 0, 60'000)));
}

void SimulatorPump::serve() {
    const qint64 now = SimClock::nowMs();
    simulator_->advance(now);
    reportState();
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

void SimulatorPump::reportState() {
    const quint64 revision = simulator_->stateRevision();
    if (revision != reportedRevision_) {
        reportedRevision_ = revision;
        Q_EMIT stateChanged();
    }
}

void SimulatorPump::setBaud(int baud) {
    options_.baud = baud;
    simulator_->setBaud(baud);
}
