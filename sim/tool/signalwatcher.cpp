/*
 * Turns signals into Qt signals through a pipe. The constructor makes the pipe, installs onSignal
 * for each given number and watches the read end. The handler writes one byte per signal, and
 * drain reads the bytes back, emitting caught for each.
 */
#include <sim/tool/signalwatcher.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler can reach only file-scope state, so the pipe lives here, shared by the handler,
// drain and the destructor.
int pipeFds[2] = {-1, -1};

extern "C" void onSignal(int signalNumber) {
    // write may change errno, and the code the signal interrupted may still read it, so it is
    // restored.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalWatcher::SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent) {
    // If the pipe cannot be made, no handler is installed and notifier_ stays null, so isValid
    // reports false.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls cut by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::drain);
}

SignalWatcher::~SignalWatcher() {
    delete notifier_;
    for (int& fd : pipeFds) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

void SignalWatcher::drain() {
    unsigned char byte = 0;
    // The read end is non-blocking, so the loop stops with -1 once the pipe is empty instead of
    // stalling the event loop.
    while (::read(pipeFds[0], &byte, 1) == 1) {
        Q_EMIT caught(byte);
    }
}
