/*
 * Monotonic machine time, and milliseconds since this process first read its origin.
 */
#include <sim/simclock.h>

#include <QDeadlineTimer>

namespace SimClock {

qint64 machineNs() {
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

qint64 originNs() {
    static const qint64 origin = machineNs();
    return origin;
}

qint64 nowMs() {
    // Adding half a million rounds to the nearest millisecond.
    return (machineNs() - originNs() + 500'000) / 1'000'000;
}

} // namespace SimClock
