#include <platform/signalwatcher.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Ctrl+C, a kill, the terminal or the desktop session closing.
constexpr std::array kEndSignals = {SIGINT, SIGTERM, SIGHUP};

int pipeFds[2] = {-1, -1};
std::array<struct sigaction, kEndSignals.size()> previousActions{};
SignalWatcher* active = nullptr;

extern "C" void onEndSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // The one thing safe to do here; the event loop does the rest. The pipe does not block: when
    // it is full it already holds a wake-up, and losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalWatcher::SignalWatcher(QObject* parent)
    : QObject(parent) {
    if (active != nullptr || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    active = this;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < kEndSignals.size(); ++index)
        ::sigaction(kEndSignals[index], &action, &previousActions[index]);
    notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::drain);
    valid_ = true;
}

SignalWatcher::~SignalWatcher() {
    if (active != this)
        return;
    delete notifier_;
    for (std::size_t index = 0; index < kEndSignals.size(); ++index)
        ::sigaction(kEndSignals[index], &previousActions[index], nullptr);
    for (int& fd : pipeFds) {
        ::close(fd);
        fd = -1;
    }
    active = nullptr;
}

void SignalWatcher::drain() {
    char bytes[64];
    bool any = false;
    while (::read(pipeFds[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        Q_EMIT caught();
}
