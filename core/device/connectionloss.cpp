/*
 * Decides what a lost connection means: whether work was cut, whether the port is reopened or
 * reported, and when the port is back.
 */
#include <core/device/connectionloss.h>

#include <algorithm>

bool workUnderWay(bool dialogueUnderWay, const LinkFlags& flags) {
    return dialogueUnderWay || flags.transferFlag || flags.sendFlag;
}

LossOutcome lossOutcome(bool autoReconnect, bool portKnown, bool workCut) {
    LossOutcome outcome;
    outcome.reopening = autoReconnect && portKnown;
    // The loss is reported when no reopening happens, and also when work was cut even though the
    // port will reopen.
    outcome.reported = !outcome.reopening || workCut;
    return outcome;
}

bool lostPortIsBack(const QString& portName, const QList<PortEntry>& listed,
                    bool pathLeadsToDevice) {
    // A name starting with '/' is taken as a device path and judged only by pathLeadsToDevice.
    if (portName.startsWith(u'/'))
        return pathLeadsToDevice;
    return std::any_of(listed.begin(), listed.end(),
                       [&](const PortEntry& entry) { return entry.portName == portName; });
}
