/*
 * Process-wide registry of the open simulated link and the air name, signalling whenever either
 * changes.
 */
#include <sim/simulatedmodules.h>

#include <sim/simulatedlink.h>

SimulatedModules& SimulatedModules::instance() {
    static SimulatedModules modules;
    return modules;
}

SimulatedLink* SimulatedModules::openModule() const {
    return open_;
}

void SimulatedModules::setAirName(const QString& name) {
    const QString trimmed = name.trimmed();
    // The name is compared after trimming, so a change only in surrounding spaces emits nothing.
    if (trimmed == airName_) {
        return;
    }
    airName_ = trimmed;
    Q_EMIT airNameChanged();
}

void SimulatedModules::setOpen(SimulatedLink* link) {
    if (open_ != link) {
        open_ = link;
        Q_EMIT openModuleChanged();
    }
}

void SimulatedModules::setClosed(SimulatedLink* link) {
    // Only the link that is currently open clears it; another link closing leaves it in place.
    if (open_ == link) {
        open_ = nullptr;
        Q_EMIT openModuleChanged();
    }
}
