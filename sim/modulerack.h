#pragma once

#include <sim/dalvo1simulator.h>
#include <sim/radioair.h>

#include <QByteArray>

#include <memory>
#include <vector>

// Several simulated modules on one air, run together on one simulated clock: each step goes to
// the earliest time any of them is due and brings every module there, so a packet one sends is
// on the air before any other module's clock passes its start. Tests and the bench drive pairs
// and racks of modules through it, far faster than real time.
class ModuleRack {
public:
    explicit ModuleRack(std::shared_ptr<RadioAir> air = std::make_shared<RadioAir>());

    // A module on the rack's air. One whose serial number another module already has is given
    // one after its place ("D1-000002"), so their seeds differ too.
    Dalvo1Simulator& add(Dalvo1Simulator::Options options = {});
    Dalvo1Simulator& module(std::size_t index) { return *modules_.at(index).simulator; }
    std::size_t size() const { return modules_.size(); }
    const std::shared_ptr<RadioAir>& air() const { return air_; }

    // Bytes from a module's host, now.
    void send(std::size_t index, const QByteArray& bytes);
    // Runs every module on until the clock reads untilMs.
    void runUntil(qint64 untilMs);
    void runFor(qint64 ms) { runUntil(nowMs_ + ms); }
    // What a module sent its host since the last call.
    QByteArray takeOutput(std::size_t index);
    qint64 nowMs() const { return nowMs_; }

private:
    struct Slot {
        std::unique_ptr<Dalvo1Simulator> simulator;
        QByteArray output;
    };

    std::shared_ptr<RadioAir> air_;
    std::vector<Slot> modules_;
    qint64 nowMs_ = 0;
};
