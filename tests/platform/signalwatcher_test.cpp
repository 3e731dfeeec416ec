/*
 * Tests `SignalWatcher`, which turns SIGINT, SIGTERM and SIGHUP into a `caught` signal emitted
 * later on the event loop. Signals raised before the loop runs are expected to produce a single
 * `caught`, while a later one produces another. Only the first watcher alive in the process is
 * expected to be valid, and once it is gone the earlier handler must take the signal again.
 */
#include "eventwait.h"

#include <platform/signalwatcher.h>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// `volatile sig_atomic_t`, so the handler's write is seen by the test afterwards.
volatile std::sig_atomic_t handledBefore = 0;
extern "C" void handlerBefore(int) {
    handledBefore = 1;
}

// Each request to end, sent to ourselves, reaches the event loop instead of ending the test.
class SignalWatcherTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalWatcherTest, ARequestToEndArrivesOnTheEventLoop) {
    SignalWatcher watcher;
    ASSERT_TRUE(watcher.isValid());
    int caught = 0;
    QObject::connect(&watcher, &SignalWatcher::caught, [&] { ++caught; });
    ASSERT_EQ(std::raise(GetParam()), 0);
    // `raise` returns after the handler has run, so a zero here shows that emission waits for the
    // event loop.
    EXPECT_EQ(caught, 0) << "not from inside the handler";
    EXPECT_TRUE(waitUntil([&] { return caught == 1; }));
}

INSTANTIATE_TEST_SUITE_P(EndSignals, SignalWatcherTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST(SignalWatcher, RequestsThatComeTogetherCountAsOneAndALaterOneAgain) {
    SignalWatcher watcher;
    int caught = 0;
    QObject::connect(&watcher, &SignalWatcher::caught, [&] { ++caught; });
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    EXPECT_TRUE(waitUntil([&] { return caught > 0; }));
    // Waits 100 ms for a second `caught` that must not come from the two signals raised together.
    EXPECT_FALSE(waitUntil([&] { return caught > 1; }, 100));
    std::raise(SIGINT);
    EXPECT_TRUE(waitUntil([&] { return caught == 2; }));
}

TEST(SignalWatcher, OnePerProcessAndWhatWasThereBeforeComesBack) {
    // Installed before the watchers, so the raise at the end checks that it was put back.
    std::signal(SIGTERM, handlerBefore);
    {
        SignalWatcher first;
        SignalWatcher second;
        EXPECT_TRUE(first.isValid());
        EXPECT_FALSE(second.isValid());
    }
    handledBefore = 0;
    std::raise(SIGTERM);
    EXPECT_EQ(handledBefore, 1);
    // Reset to the default so this test leaves no handler behind; the new watcher must be valid
    // once the earlier ones are destroyed.
    std::signal(SIGTERM, SIG_DFL);
    SignalWatcher again;
    EXPECT_TRUE(again.isValid());
}

} // namespace
