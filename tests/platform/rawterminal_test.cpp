/*
 * Tests `RawTerminal` against what sits on standard input. `StandardInputSwap` puts either a
 * pseudo-terminal's client side or a pipe there. The fixture opens the pseudo-terminal pair and
 * reads the client side's mode with `tcgetattr`. The terminal case expects raw flags while the
 * object lives and the earlier flags afterwards; the pipe case expects nothing changed.
 */
#include "standardinputswap.h"

#include <platform/rawterminal.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal's client side in the place of standard input, as a user's terminal is.
class RawTerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `posix_openpt`, `grantpt`, `unlockpt` must come in this order before `ptsname`'s path
        // can be opened.
        host_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(host_, 0);
        ASSERT_EQ(::grantpt(host_), 0);
        ASSERT_EQ(::unlockpt(host_), 0);
        client_ = ::open(::ptsname(host_), O_RDWR | O_NOCTTY);
        ASSERT_GE(client_, 0);
    }
    void TearDown() override {
        ::close(client_);
        ::close(host_);
    }

    termios mode() const {
        termios now{};
        ::tcgetattr(client_, &now);
        return now;
    }

    int host_ = -1;
    int client_ = -1;
};

TEST_F(RawTerminalTest, KeysComeAsTypedWhileItLivesAndTheModeComesBackAfter) {
    const termios before = mode();
    // A fresh pseudo-terminal starts canonical; without that, the later comparison would prove
    // nothing.
    ASSERT_TRUE(before.c_lflag & ICANON);
    {
        // Declared before the terminal, so the terminal is destroyed first and restores the mode
        // while standard input is still the pseudo-terminal.
        const StandardInputSwap swap(client_);
        const RawTerminal terminal;
        EXPECT_TRUE(terminal.isRaw());
        const termios raw = mode();
        EXPECT_FALSE(raw.c_lflag & (ICANON | ECHO | ISIG)) << "whole lines, echo, Ctrl+C";
        EXPECT_FALSE(raw.c_iflag & ICRNL);
    }
    const termios after = mode();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
}

TEST(RawTerminal, InputFromAPipeIsLeftAlone) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    {
        const StandardInputSwap swap(fds[0]);
        // A pipe is not a terminal, so `isRaw` is expected to be false.
        const RawTerminal terminal;
        EXPECT_FALSE(terminal.isRaw());
    }
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
