#pragma once

#include <termios.h>

// Standard input switched to raw mode while this lives, when it is a terminal: every key goes to
// the module as typed, Ctrl+C included. The saved mode comes back on destruction, which the
// termination signals reach too, since they only end the event loop.
class RawTerminal {
public:
    RawTerminal();
    ~RawTerminal();
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    bool isRaw() const { return raw_; }

private:
    termios saved_{};
    bool raw_ = false;
};
