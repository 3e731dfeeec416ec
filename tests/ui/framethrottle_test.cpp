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
