/*
 * Switches standard input to raw mode only when it is a terminal whose mode could be read and set,
 * and puts the saved mode back on destruction.
 */
#include <cli/rawterminal.h>

#include <cli/clistreams.h>

#include <unistd.h>

RawTerminal::RawTerminal() {
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &saved_) != 0)
        return;
    termios raw = saved_;
    ::cfmakeraw(&raw);
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0)
        return;
    raw_ = true;
    CliStreams::setRawTerminal(true);
}

RawTerminal::~RawTerminal() {
    if (!raw_)
        return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    CliStreams::setRawTerminal(false);
}
