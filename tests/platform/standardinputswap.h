#pragma once

#include <unistd.h>

// Puts a descriptor of the test's in the place of standard input while this lives.
class StandardInputSwap {
public:
    explicit StandardInputSwap(int fd)
        : saved_(::dup(STDIN_FILENO)) {
        ::dup2(fd, STDIN_FILENO);
    }
    ~StandardInputSwap() {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    StandardInputSwap(const StandardInputSwap&) = delete;
    StandardInputSwap& operator=(const StandardInputSwap&) = delete;

private:
    int saved_;
};
