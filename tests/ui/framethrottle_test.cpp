#include "eventwait.h"

#include <ui/framethrottle.h>

#include <gtest/gtest.h>

// A burst of requests is one update at once and one at the end of the frame.
TEST(FrameThrottle, MergesABurstIntoOneUpdateAFrame) {
    int updates = 0;
    QObject owner;
    FrameThrottle throttle([&] { ++updates; }, &owner);
    throttle.request();
    EXPECT_EQ(updates, 1) << "the first request is not delayed";
    throttle.request();
    throttle.request();
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(waitUntil([&] { return updates == 2; }, 1000));
    // The merged update opened a new frame: a request now waits for its end as well.
    throttle.request();
    EXPECT_EQ(updates, 2);
    // A waiting request can be run early, and only once.
    throttle.flush();
    EXPECT_EQ(updates, 3);
    throttle.flush();
    EXPECT_EQ(updates, 3);
}

// The end of a stream shows as soon as the requests stop, not when the frame ends: with a frame
// of a minute, the waiting request still runs.
TEST(FrameThrottle, AWaitingRequestRunsOnceTheRequestsStop) {
    int updates = 0;
    QObject owner;
    FrameThrottle throttle([&] { ++updates; }, &owner, 60000);
    for (int block = 0; block < 3; ++block)
        throttle.request();
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(waitUntil([&] { return updates == 2; }, 5000));
    // It opened a new frame of its own: the next request waits for the next quiet spell.
    throttle.request();
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(waitUntil([&] { return updates == 3; }, 5000));
}
