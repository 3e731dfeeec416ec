/*
 * Switches standard input to raw mode for this object's lifetime when it is a terminal, and
 * restores the saved attributes on destruction.
 */
#include <platform/rawterminal.h>

#include <termios.h>
#include <unistd.h>

struct RawTerminal::SavedMode {
    termios attributes{};
};

RawTerminal::RawTerminal() {
    auto saved = std::make_unique<SavedMode>();
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &saved->attributes) != 0)
        return;
    termios raw = saved->attributes;
    ::cfmakeraw(&raw);
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0)
        return;
    // Set only once tcsetattr succeeds, so isRaw() and the destructor never restore a mode that
    // was not changed.
    saved_ = std::move(saved);
}

RawTerminal::~RawTerminal() {
    if (saved_)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_->attributes);
}

bool standardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}
