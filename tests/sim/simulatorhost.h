#pragma once

#include <sim/dalvo1simulator.h>

#include <QByteArray>

#include <algorithm>

// Drives a simulator as a host on the line would: writes at the current time, then lets the
// clock run, collecting everything the module sends.
class SimulatorHost {
public:
    explicit SimulatorHost(Dalvo1Simulator::Options options = {})
        : simulator_(std::move(options)) {}

    // Sends bytes now, then runs the clock on by settleMs; returns what came back meanwhile.
    QByteArray exchange(const QByteArray& bytes, qint64 settleMs = 100) {
        simulator_.receive(bytes, now_);
        return runFor(settleMs);
    }

    QByteArray runFor(qint64 ms) {
        const qint64 until = now_ + ms;
        QByteArray received;
        for (std::optional<qint64> due = simulator_.nextDueMs(); due && *due <= until;
             due = simulator_.nextDueMs()) {
            now_ = std::max(now_, *due);
            simulator_.advance(now_);
            received += simulator_.takeDue(now_);
        }
        now_ = until;
        return received;
    }

    Dalvo1Simulator& simulator() { return simulator_; }

private:
    Dalvo1Simulator simulator_;
    qint64 now_ = 0;
};
