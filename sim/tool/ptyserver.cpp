#include <sim/tool/ptyserver.h>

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

// More unwritten output than this and the module waits for the client to read.
constexpr qsizetype kUnwrittenCapacity = 64 * 1024;
// After a read error the master is left alone this long, so an error that persists costs a
// wake-up now and then instead of a busy loop.
constexpr int kReadRetryMs = 100;

bool makeRaw(int fd) {
    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) {
        return false;
    }
    ::cfmakeraw(&attributes);
    return ::tcsetattr(fd, TCSANOW, &attributes) == 0;
}

} // namespace

PtyServer::PtyServer(const Dalvo1Simulator::Options& options, QObject* parent)
    : QObject(parent)
    , pump_(options) {
    readRetry_.setSingleShot(true);
    readRetry_.setInterval(kReadRetryMs);
    connect(&readRetry_, &QTimer::timeout, this, [this] {
        if (readNotifier_ != nullptr) {
            readNotifier_->setEnabled(true);
        }
    });
    connect(&pump_, &SimulatorPump::output, this, &PtyServer::queueOutput);
    connect(&pump_, &SimulatorPump::lineClosed, this, [this] {
        closeTerminal();
        Q_EMIT lineClosed();
    });
}

PtyServer::~PtyServer() {
    closeTerminal();
}

bool PtyServer::open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) {
        return fail("posix_openpt");
    }
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        return fail("grantpt/unlockpt");
    }
    std::array<char, 128> name{};
    if (::ptsname_r(master_, name.data(), name.size()) != 0) {
        return fail("ptsname_r");
    }
    slavePath_ = QString::fromLocal8Bit(name.data());
    slave_ = ::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        return fail("open slave");
    }
    // Raw both ways: the terminal must neither echo the client's bytes back nor translate
    // line ends; the module does its own echo.
    if (!makeRaw(slave_) || !makeRaw(master_)) {
        return fail("cfmakeraw");
    }
    const int flags = ::fcntl(master_, F_GETFL);
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) {
        return fail("fcntl");
    }
    readNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &PtyServer::readMaster);
    writeNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    writeNotifier_->setEnabled(false);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &PtyServer::writeMaster);
    return true;
}

bool PtyServer::fail(const char* what) {
    errorText_ =
        u"%1: %2"_s.arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
    closeTerminal();
    return false;
}

void PtyServer::readMaster() {
    std::array<char, 4096> buffer{};
    while (master_ >= 0) {
        const ssize_t count = ::read(master_, buffer.data(), buffer.size());
        if (count > 0) {
            pump_.feed(QByteArray(buffer.data(), count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno == EAGAIN) {
            return;
        }
        // EIO (no slave open) or end of file: nothing to read until a client is back.
        readNotifier_->setEnabled(false);
        readRetry_.start();
        return;
    }
}

void PtyServer::writeMaster() {
    while (master_ >= 0 && !unwritten_.isEmpty()) {
        const ssize_t count = ::write(master_, unwritten_.constData(), unwritten_.size());
        if (count > 0) {
            unwritten_.remove(0, count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno != EAGAIN) {
            // The client cannot take output now; what it missed is lost, as on a real line.
            unwritten_.clear();
        }
        break;
    }
    if (writeNotifier_ != nullptr) {
        writeNotifier_->setEnabled(!unwritten_.isEmpty());
    }
    pump_.setHeld(unwritten_.size() >= kUnwrittenCapacity);
}

void PtyServer::queueOutput(const QByteArray& block) {
    unwritten_ += block;
    writeMaster();
}

void PtyServer::closeTerminal() {
    delete readNotifier_;
    readNotifier_ = nullptr;
    delete writeNotifier_;
    writeNotifier_ = nullptr;
    readRetry_.stop();
    unwritten_.clear();
    for (int* fd : {&slave_, &master_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}
