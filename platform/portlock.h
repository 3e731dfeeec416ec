#pragma once

#include <QString>
#include <QtGlobal>

// The exclusive lock that terminal programs take on a serial device they hold. A device locked by
// another program is busy: opening it anyway would interleave two programs' bytes on one line.
// While the lock is ours, other programs see the device busy.
class PortLock {
public:
    enum class Result {
        Locked,     // the lock is ours until release()
        Busy,       // another program holds the device
        Unavailable // the device cannot be opened at all; opening the port will say why
    };

    PortLock() = default;
    ~PortLock() { release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the lock on the device of a port name ("ttyUSB0") or path ("/dev/pts/3").
    Result acquire(const QString& portName);
    void release();

private:
    qintptr handle_ = -1; // what the system holds the lock by
};
