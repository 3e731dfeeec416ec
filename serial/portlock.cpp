#include <serial/portlock.h>

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString devicePath(const QString& portName) {
    return portName.startsWith(u'/') ? portName : QStringLiteral("/dev/") + portName;
}

} // namespace

PortLock::Result PortLock::acquire(const QString& portName) {
    release();
    // A descriptor of our own carries the lock: it is opened before the port is, so a busy
    // device's line settings are never touched, and it stays open for as long as the port.
    const QByteArray path = QFile::encodeName(devicePath(portName));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY ? Result::Busy : Result::Unavailable; // EBUSY: held exclusively
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Locked;
}

void PortLock::release() {
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor of the lock releases it
    fd_ = -1;
}
#else
// Elsewhere a serial port is opened exclusively by the system itself.
PortLock::Result PortLock::acquire(const QString&) {
    return Result::Locked;
}

void PortLock::release() {}
#endif
