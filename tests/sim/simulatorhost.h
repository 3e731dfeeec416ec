#pragma once

#include <sim/dalvo1simulator.h>

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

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

// A stored program and what RUN prints, up to and including the prompt that follows.
struct StoredProgram {
    std::string name;
    std::vector<std::string> lines;
    std::string printed;
};

inline void PrintTo(const StoredProgram& program, std::ostream* out) {
    *out << program.name;
}

// Types each line of the program as stored (echoed, then the prompt), runs it and compares what
// it printed. Each table of programs derives a fixture of its own from it.
class StoredProgramTest : public ::testing::TestWithParam<StoredProgram> {
protected:
    // Long enough for every program of the tables to end; the clock is the simulator's own, so
    // only what happens meanwhile takes time.
    static constexpr qint64 kRunMs = 5000;

    void expectPrinted() {
        SimulatorHost host;
        for (const std::string& line : GetParam().lines) {
            const QByteArray bytes = QByteArray::fromStdString(line);
            ASSERT_EQ(host.exchange(bytes + '\r').toStdString(), (bytes + "\r\n>").toStdString());
        }
        EXPECT_EQ(host.exchange("RUN\r", kRunMs).toStdString(), "RUN\r\n" + GetParam().printed);
        EXPECT_FALSE(host.simulator().isRunning());
    }
};
