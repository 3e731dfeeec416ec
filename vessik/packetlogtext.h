#pragma once

#include <sim/moduleradio.h>

#include <QString>

// A line of the simulator panel's packet log: when the packet was on the air (seconds of the
// simulator's clock), what became of it for this module, its sender, settings, size and time on
// air, its strength when received, and its payload as text and its first bytes in hexadecimal.
QString packetLogLine(const ModuleRadio::LogEntry& entry);
