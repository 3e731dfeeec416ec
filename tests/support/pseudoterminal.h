#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// The far end of a serial line for tests: a pseudo-terminal whose slave path a port opens, while
// the test reads and writes the master. Closing the master is a cable pulled out.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        // A program the test starts must not hold the far end too, or closing it here would not
        // pull the cable.
        fcntl(master_, F_SETFD, FD_CLOEXEC);
        termios raw{};
        tcgetattr(master_, &raw);
        cfmakeraw(&raw);
        tcsetattr(master_, TCSANOW, &raw);
        slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~PseudoTerminal() { closeMaster(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isValid() const { return !slavePath_.isEmpty(); }
    const QString& slavePath() const { return slavePath_; }

    bool write(const QByteArray& bytes) {
        return master_ >= 0 &&
               ::write(master_, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    }

    // Writes what the terminal takes now; the count written, 0 when its buffer is full.
    qsizetype writeSome(const QByteArray& bytes) {
        if (master_ < 0)
            return 0;
        const ssize_t written = ::write(master_, bytes.constData(), size_t(bytes.size()));
        return written > 0 ? qsizetype(written) : 0;
    }

    // What has arrived from the port so far; never blocks.
    QByteArray readAvailable() {
        QByteArray bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t got = master_ >= 0 ? ::read(master_, buffer, sizeof buffer) : -1;
            if (got <= 0)
                break;
            bytes.append(buffer, got);
        }
        return bytes;
    }

    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString slavePath_;
};
