/*
 * Joins a SimulatorPump to a pseudo-terminal. Bytes the client writes feed the pump, and the
 * pump's output goes to the terminal. After each write the backlog decides whether the pump is
 * held, and a dead line closes the terminal before lineClosed is passed on.
 */
#include <sim/tool/ptyserver.h>

namespace {

// More unwritten output than this and the module waits for the client to read.
constexpr qsizetype kUnwrittenCapacity = 64 * 1024;

} // namespace

PtyServer::PtyServer(const Dalvo1Simulator::Options& options, QObject* parent)
    : QObject(parent)
    , pump_(options) {
    connect(&terminal_, &PseudoTerminalHost::received, &pump_, &SimulatorPump::feed);
    connect(&terminal_, &PseudoTerminalHost::bytesWritten, this, &PtyServer::holdWhileUnread);
    connect(&pump_, &SimulatorPump::output, &terminal_, &PseudoTerminalHost::write);
    connect(&pump_, &SimulatorPump::lineClosed, this, [this] {
        terminal_.close();
        Q_EMIT lineClosed();
    });
}

bool PtyServer::open() {
    return terminal_.open();
}

void PtyServer::holdWhileUnread() {
    // Checked on every bytesWritten, so the hold lifts again as soon as the backlog drops below 64
    // KiB.
    pump_.setHeld(terminal_.bytesToWrite() >= kUnwrittenCapacity);
}
