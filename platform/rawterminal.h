#pragma once

#include <memory>

// Standard input switched to raw mode while this lives, when it is a terminal: every key comes
// through as typed, Ctrl+C included, and nothing is echoed. The saved mode comes back on
// destruction, which the requests to end reach too, since they only end the event loop (see
// SignalWatcher).
class RawTerminal {
public:
    RawTerminal();
    ~RawTerminal();
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    bool isRaw() const { return saved_ != nullptr; }

private:
    struct SavedMode;
    std::unique_ptr<SavedMode> saved_;
};

// Whether standard error is a terminal someone reads, rather than a file or a pipe.
bool standardErrorIsTerminal();
