#include <platform/standardinput.h>

#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

StandardInput::StandardInput(QObject* parent)
    : QObject(parent)
    , notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &StandardInput::readAvailable);
}

void StandardInput::setEnabled(bool enabled) {
    notifier_->setEnabled(enabled && !ended_);
}

// One read per wake-up: a terminal or a pipe that holds more wakes the loop again, and a blocking
// standard input is never read past what it has.
void StandardInput::readAvailable() {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
        Q_EMIT received(QByteArray(buffer, got));
        return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    ended_ = true;
    notifier_->setEnabled(false);
    Q_EMIT ended();
}
