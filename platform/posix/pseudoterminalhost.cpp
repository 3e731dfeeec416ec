/*
 * Creates a pseudo-terminal pair and moves bytes between the program and its host side through Qt
 * socket notifiers, keeping the client side open too. open() fills a Descriptors holder step by
 * step, and any failing step records the errno text and drops the partly built holder. Reading
 * drains the host until it would block; on an error or end of file the read notifier is paused and
 * a single-shot timer turns it back on. write() queues bytes that writeHost() sends as far as the
 * host takes them, with the write notifier enabled only while bytes remain.
 */
#include <platform/pseudoterminalhost.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// After a read error the host side is left alone this long, so an error that persists costs a
// wake-up now and then instead of a busy loop.
constexpr int kReadRetryMs = 100;

bool makeRaw(int fd) {
    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0)
        return false;
    ::cfmakeraw(&attributes);
    return ::tcsetattr(fd, TCSANOW, &attributes) == 0;
}

} // namespace

// Owns both descriptors and both notifiers, so resetting descriptors_ closes the whole terminal at
// once.
struct PseudoTerminalHost::Descriptors {
    int host = -1;
    int client = -1;
    QSocketNotifier* readable = nullptr;
    QSocketNotifier* writable = nullptr;

    // The terminal may close from a handler of its own notifiers.
    ~Descriptors() {
        for (QSocketNotifier* notifier : {readable, writable}) {
            if (notifier != nullptr) {
                notifier->setEnabled(false);
                // deleteLater rather than delete, because this may run inside the notifier's own
                // activated handler; disabling first stops any further activation before the
                // deferred delete.
                notifier->deleteLater();
            }
        }
        for (const int fd : {client, host}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
};

PseudoTerminalHost::PseudoTerminalHost(QObject* parent)
    : QObject(parent) {
    readRetry_.setSingleShot(true);
    readRetry_.setInterval(kReadRetryMs);
    connect(&readRetry_, &QTimer::timeout, this, [this] {
        if (descriptors_ && descriptors_->readable)
            descriptors_->readable->setEnabled(true);
    });
}

PseudoTerminalHost::~PseudoTerminalHost() {
    close();
}

bool PseudoTerminalHost::open() {
    close();
    // The holder exists before the first system call, so fail() and its close() release whatever
    // the earlier steps opened.
    descriptors_ = std::make_unique<Descriptors>();
    Descriptors& fds = *descriptors_;
    fds.host = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fds.host < 0)
        return fail("posix_openpt");
    if (::grantpt(fds.host) != 0 || ::unlockpt(fds.host) != 0)
        return fail("grantpt/unlockpt");
    std::array<char, 128> name{};
    if (::ptsname_r(fds.host, name.data(), name.size()) != 0)
        return fail("ptsname_r");
    fds.client = ::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fds.client < 0)
        return fail("open client side");
    // The module the host serves does its own echo.
    if (!makeRaw(fds.client) || !makeRaw(fds.host))
        return fail("cfmakeraw");
    // A non-blocking host makes the read and write loops stop at EAGAIN instead of stalling the
    // event loop.
    const int flags = ::fcntl(fds.host, F_GETFL);
    if (flags < 0 || ::fcntl(fds.host, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail("fcntl");
    clientPath_ = QString::fromLocal8Bit(name.data());
    fds.readable = new QSocketNotifier(fds.host, QSocketNotifier::Read, this);
    connect(fds.readable, &QSocketNotifier::activated, this, &PseudoTerminalHost::readHost);
    fds.writable = new QSocketNotifier(fds.host, QSocketNotifier::Write, this);
    fds.writable->setEnabled(false);
    connect(fds.writable, &QSocketNotifier::activated, this, &PseudoTerminalHost::writeHost);
    return true;
}

bool PseudoTerminalHost::fail(const char* what) {
    errorText_ =
        u"%1: %2"_s.arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
    close();
    return false;
}

void PseudoTerminalHost::close() {
    descriptors_.reset();
    readRetry_.stop();
    unwritten_.clear();
}

void PseudoTerminalHost::write(const QByteArray& bytes) {
    unwritten_ += bytes;
    writeHost();
}

void PseudoTerminalHost::readHost() {
    std::array<char, 4096> buffer{};
    // descriptors_ is checked on each pass because a slot connected to received() may close the
    // terminal.
    while (descriptors_) {
        const ssize_t count = ::read(descriptors_->host, buffer.data(), buffer.size());
        if (count > 0) {
            Q_EMIT received(QByteArray(buffer.data(), count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return;
        // EIO (no client side open) or end of file: nothing to read until a client is back.
        descriptors_->readable->setEnabled(false);
        readRetry_.start();
        return;
    }
}

void PseudoTerminalHost::writeHost() {
    while (descriptors_ && !unwritten_.isEmpty()) {
        const ssize_t count =
            ::write(descriptors_->host, unwritten_.constData(), size_t(unwritten_.size()));
        if (count > 0) {
            // A partial write leaves the rest queued: with 10 bytes queued and 4 accepted, 6
            // remain and the loop tries again.
            unwritten_.remove(0, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN)
            unwritten_.clear(); // the client cannot take output now
        break;
    }
    // A close during the loop drops the queue; otherwise the write notifier wakes writeHost only
    // while output is still waiting.
    if (!descriptors_)
        unwritten_.clear();
    else
        descriptors_->writable->setEnabled(!unwritten_.isEmpty());
    Q_EMIT bytesWritten();
}
