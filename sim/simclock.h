#pragma once

#include <QtGlobal>

// The clock simulated modules served in real time run on. All of a process's modules share it,
// so they can share an air; its origin on the machine's monotonic clock, which every process
// reads alike, lets processes tell each other when a packet was on the air.
namespace SimClock {

// Nanoseconds on the machine's monotonic clock.
qint64 machineNs();
// Where this process's simulator clock began on the machine's clock.
qint64 originNs();
// The simulator clock: milliseconds since its origin, to the nearest.
qint64 nowMs();

} // namespace SimClock
