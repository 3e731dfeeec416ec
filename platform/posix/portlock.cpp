#include <platform/portlock.h>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString devicePath(const QString& portName) {
    return portName.startsWith(u'/') ? portName : QStringLiteral("/dev/") + portName;
}

} // namespace

// Terminal programs here agree on flock(): a descriptor of our own carries the lock. It is
// opened before the port is, so a busy device's line settings are never touched, and it stays
// open for as long as the port.
PortLock::Result PortLock::acquire(const QString& portName) {
    release();
    const QByteArray path = QFile::encodeName(devicePath(portName));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY ? Result::Busy : Result::Unavailable; // EBUSY: held exclusively
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Unavailable;
    }
    handle_ = fd;
    return Result::Locked;
}

void PortLock::release() {
    if (handle_ >= 0)
        ::close(int(handle_)); // closing the last descriptor of the lock releases it
    handle_ = -1;
}
