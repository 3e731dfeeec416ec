#pragma once

#include <QString>

class DeviceSession;
struct CliOptions;

// Opens the session on the port the options name, at their speed and with their line end. On
// failure says why on standard error and returns false.
bool openModulePort(DeviceSession& session, const CliOptions& options);

// Reports a line that went away by itself; the exit status it means is NoAnswer.
void reportLostLine(const DeviceSession& session, const QString& reason);
