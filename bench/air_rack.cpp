// The shared air at scale: MODULES simulated modules (10) on one air, each sending a 20-byte
// packet every 100 ms of simulated time for MINUTES simulated minutes (10), driven on the
// simulated clock as the tests drive them, and one more module that listens all the while and
// counts what it receives. Prints how much faster than real time that runs on one core (wall and
// CPU time), the most packets the air kept at once, the listener's count, and the resident memory
// after each simulated minute, so its flatness shows. Asserts nothing.
//   build/bench/air_rack [MODULES] [MINUTES]
#include "processclock.h"

#include <sim/modulerack.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The resident memory in KiB, as the kernel reports it.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const int modules = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int minutes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    ModuleRack rack;
    for (int i = 0; i < modules; ++i) {
        rack.add();
    }
    // TXD of 20 bytes at SF7/125 kHz holds the air 57 ms; with the DELAY and the GOTO's
    // millisecond each module sends every 100 ms. The modules start 10 ms apart.
    for (int i = 0; i < modules; ++i) {
        rack.send(static_cast<std::size_t>(i), "10 TXD @(0), 20: DELAY 42: GOTO 10\r");
        rack.takeOutput(static_cast<std::size_t>(i));
    }
    for (int i = 0; i < modules; ++i) {
        rack.send(static_cast<std::size_t>(i), "RUN\r");
        rack.runFor(10);
    }
    // The senders overlap on the one channel, so most of what the listener hears collides.
    const std::size_t listener = rack.size();
    rack.add();
    rack.send(listener, "10 N = RXD(@(0), 1000): IF N THEN C = C + 1\r20 GOTO 10\rRUN\r");

    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuSeconds();
    std::size_t mostKept = 0;
    std::printf("minute  resident KiB  packets kept\n");
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int step = 0; step < 600; ++step) {
            rack.runFor(100);
            mostKept = std::max(mostKept, rack.air()->packetsKept());
        }
        std::printf("%6d  %12ld  %12zu\n", minute, residentKiB(), rack.air()->packetsKept());
    }
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuStart;

    for (std::size_t i = 0; i < rack.size(); ++i) {
        if (!rack.module(i).isRunning()) {
            std::printf("module %zu stopped: %s\n", i, rack.takeOutput(i).constData());
        }
    }
    std::size_t collided = 0;
    for (const ModuleRadio::LogEntry& entry : rack.module(listener).hardware().radio().log()) {
        collided += entry.kind == ModuleRadio::LogEntry::Kind::Collided ? 1 : 0;
    }
    rack.takeOutput(listener);
    rack.send(listener, "\x03? C\r");
    const QByteArray count = rack.takeOutput(listener).split('\n').value(2).trimmed();
    const double simulated = minutes * 60.0;
    std::printf("%d modules, %d simulated minutes: %.2f s wall, %.2f s CPU\n", modules, minutes,
                wallSeconds, cpu);
    std::printf("speed: %.0fx real time (wall), %.0fx (CPU)\n", simulated / wallSeconds,
                simulated / cpu);
    std::printf("packets: about %d sent in all; the air kept at most %zu at once\n",
                modules * minutes * 600, mostKept);
    std::printf("the listener received %s; of its last %zu log entries %zu collided\n",
                count.constData(), ModuleRadio::kLogEntries, collided);
    return 0;
}
