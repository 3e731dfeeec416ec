/*
 * Owns the modules and a shared clock. add gives each module the rack's air and a unique serial.
 * send delivers host bytes at the current time. runUntil repeatedly finds the earliest due time
 * across all modules, advances every module to it and collects their output, until nothing is due
 * by the target. takeOutput hands over the collected bytes.
 */
#include <sim/modulerack.h>

#include <algorithm>

ModuleRack::ModuleRack(std::shared_ptr<RadioAir> air)
    : air_(std::move(air)) {}

Dalvo1Simulator& ModuleRack::add(Dalvo1Simulator::Options options) {
    const bool taken = std::any_of(modules_.begin(), modules_.end(), [&options](const Slot& slot) {
        return slot.simulator->options().serialNumber == options.serialNumber;
    });
    if (taken) {
        // The replacement comes from the new module's place: a third module becomes "D1-000003".
        options.serialNumber =
            "D1-" + QByteArray::number(qulonglong(modules_.size() + 1)).rightJustified(6, '0');
    }
    // Whatever air the options named, the module joins the rack's.
    options.air = air_;
    modules_.push_back({std::make_unique<Dalvo1Simulator>(std::move(options)), {}});
    return *modules_.back().simulator;
}

void ModuleRack::send(std::size_t index, const QByteArray& bytes) {
    Slot& slot = modules_.at(index);
    slot.simulator->receive(bytes, nowMs_);
    // Output due at once, such as an echo, is collected with the send.
    slot.output += slot.simulator->takeDue(nowMs_);
}

void ModuleRack::runUntil(qint64 untilMs) {
    while (true) {
        std::optional<qint64> next;
        for (const Slot& slot : modules_) {
            if (const std::optional<qint64> due = slot.simulator->nextDueMs()) {
                next = next ? std::min(*next, *due) : *due;
            }
        }
        // The loop ends when no module is due or the earliest is past the target.
        if (!next || *next > untilMs) {
            break;
        }
        // max keeps the clock from going back when a module reports a time already passed.
        nowMs_ = std::max(nowMs_, *next);
        for (Slot& slot : modules_) {
            // Every module, not only the due one, is brought to the same moment.
            slot.simulator->advance(nowMs_);
            // takeDue is called until it gives nothing, gathering everything due by now.
            for (QByteArray block = slot.simulator->takeDue(nowMs_); !block.isEmpty();
                 block = slot.simulator->takeDue(nowMs_)) {
                slot.output += block;
            }
        }
    }
    // The clock still reaches untilMs when nothing fell due before it.
    nowMs_ = std::max(nowMs_, untilMs);
}

QByteArray ModuleRack::takeOutput(std::size_t index) {
    return std::exchange(modules_.at(index).output, {});
}
