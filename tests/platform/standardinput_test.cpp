/*
 * Tests `StandardInput` with a pipe swapped in for standard input, which the test writes. Bytes
 * are expected through `received`, and closing the write end must give exactly one `ended`, with
 * nothing read after it even when re-enabled. `setEnabled(false)` must leave typed bytes in the
 * pipe until reading is enabled again.
 */
#include "eventwait.h"
#include "standardinputswap.h"

#include <platform/standardinput.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A pipe in the place of standard input; the test writes its other end.
class StandardInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override {
        // Closes the write end only if the test has not already done so.
        closeWriteEnd();
        ::close(fds_[0]);
    }

    void write(const QByteArray& bytes) {
        ASSERT_EQ(::write(fds_[1], bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    void closeWriteEnd() {
        if (fds_[1] >= 0)
            ::close(fds_[1]);
        // -1 marks the write end as closed, so `TearDown` does not close it twice.
        fds_[1] = -1;
    }
    int fds_[2] = {-1, -1};
};

TEST_F(StandardInputTest, HandsOverWhatArrivesThenTheEndOnce) {
    // Made before `input`, so `input` reads the pipe from the start and is destroyed before
    // standard input is restored.
    const StandardInputSwap swap(fds_[0]);
    StandardInput input;
    QByteArray received;
    int ended = 0;
    QObject::connect(&input, &StandardInput::received,
                     [&](const QByteArray& bytes) { received += bytes; });
    QObject::connect(&input, &StandardInput::ended, [&] { ++ended; });
    const QByteArray text =
        QStringLiteral("10 PRINT \"温度\"\n").toUtf8() + QByteArray("\x03\x1d", 2);
    write(text);
    EXPECT_TRUE(waitUntil([&] { return received == text; }));
    EXPECT_EQ(ended, 0);
    // Closing the only write end gives the reader end of file.
    closeWriteEnd();
    EXPECT_TRUE(waitUntil([&] { return ended == 1; }));
    // Waits 50 ms to show `ended` is not emitted a second time.
    EXPECT_FALSE(waitUntil([&] { return ended > 1; }, 50));
    input.setEnabled(true);
    EXPECT_FALSE(waitUntil([&] { return ended > 1; }, 50)) << "nothing is read after the end";
}

TEST_F(StandardInputTest, WhileDisabledInputWaitsWhereItIs) {
    const StandardInputSwap swap(fds_[0]);
    StandardInput input;
    QByteArray received;
    QObject::connect(&input, &StandardInput::received,
                     [&](const QByteArray& bytes) { received += bytes; });
    // Disabled before anything is written, so the bytes stay in the pipe until reading is enabled
    // again.
    input.setEnabled(false);
    write("typed early");
    EXPECT_FALSE(waitUntil([&] { return !received.isEmpty(); }, 100));
    input.setEnabled(true);
    EXPECT_TRUE(waitUntil([&] { return received == "typed early"; }));
}

} // namespace
