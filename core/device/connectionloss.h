#pragma once

#include <core/device/linkflags.h>
#include <core/device/portentries.h>

#include <QList>
#include <QString>

// A line that went away by itself: what it cut short, what becomes of it, when it is back.

// A request or transfer of ours is under way: a dialogue waits for the module, or program lines
// go out. A listing typed in the console is not one: its lines simply stop coming.
bool workUnderWay(bool dialogueUnderWay, const LinkFlags& flags);

struct LossOutcome {
    // The port is looked for and opened again, with the same settings, once it is back.
    bool reopening = false;
    // The user is told in a box: the port stays closed, or work was cut short. Work is never
    // resumed behind the user's back, so a cut is worth the box even when the port comes back.
    bool reported = false;

    friend bool operator==(const LossOutcome&, const LossOutcome&) = default;
};

// autoReconnect is the user's choice; portKnown that a port was opened that can be opened again.
LossOutcome lossOutcome(bool autoReconnect, bool portKnown, bool workCut);

// A lost port may be opened again once it is back. A device path is in the port list whether it
// is there or not (the command line named it), so it is back once the path leads to a device
// again; any other port once the port list has it again.
bool lostPortIsBack(const QString& portName, const QList<PortEntry>& listed,
                    bool pathLeadsToDevice);
