#pragma once

#include <core/device/portentries.h>

#include <QList>

class DeviceSession;
struct CliOptions;

// The ports as the workbench's port list shows them: the system's ports and the simulated
// module, in the list's order.
QList<PortEntry> portList();

// Opens the session on the port the options name, at their speed and with their line end. On
// failure says why on standard error and returns false.
bool openModulePort(DeviceSession& session, const CliOptions& options);

// Reports a line that went away by itself; the exit status it means is NoAnswer.
void reportLostLine(const DeviceSession& session, const QString& reason);
