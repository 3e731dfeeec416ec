/*
 * Checks where frames are placed. centredOn halves the size differences and truncates toward zero.
 * centredOnWindow does the same over a window but keeps the top-left from going above or left of
 * the desktop. standingOn raises a frame by its own height above a point and does no clamping.
 */
#include <core/desktop/windowplacement.h>

#include <geometryprinters.h>

#include <gtest/gtest.h>

TEST(WindowPlacement, CentredFramesTruncateTheirHalves) {
    struct Case {
        const char* what;
        QRect around;
        QSize frame;
        QPoint topLeft;
    };
    // Worked cases: (1365 − 703) / 2 = 331 and (768 − 547) / 2 = 110. For the larger frame, (300 −
    // 301) / 2 = 0 and (200 − 203) / 2 = −1, giving 100 and 99.
    const Case cases[] = {
        {"even differences", {0, 0, 1366, 768}, {702, 546}, {332, 111}},
        {"odd differences leave the extra pixel below and right",
         {0, 0, 1365, 768},
         {703, 547},
         {331, 110}},
        {"a work area below a panel", {0, 30, 1920, 1050}, {702, 546}, {609, 282}},
        {"a second screen left of the first", {-1280, 0, 1280, 1024}, {300, 200}, {-790, 412}},
        {"a dialog over a main window", {331, 110, 703, 547}, {236, 176}, {564, 295}},
        {"a frame larger than the area: toward zero, not down",
         {100, 100, 300, 200},
         {301, 203},
         {100, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(centredOn(c.around, c.frame), c.topLeft);
    }
}

TEST(WindowPlacement, ADialogOverItsWindowKeepsItsTitleBarOnTheDesktop) {
    struct Case {
        const char* what;
        QRect window;
        QPoint topLeft;
    };
    const QRect desktop(0, 0, 1365, 768);
    const QSize dialog(236, 176);
    // The centre over a window is window left + 233 and top + 185. Only the top and left are
    // clamped: −215 becomes 0 and −367 becomes 0, while 1233 and 785 stay past the right and
    // bottom edges.
    const Case cases[] = {
        {"inside the desktop", {331, 110, 703, 547}, {564, 295}},
        {"a window half above the desktop", {300, -400, 703, 547}, {533, 0}},
        {"a window half left of the desktop", {-600, 100, 703, 547}, {0, 285}},
        {"a window past the right and bottom edges", {1000, 600, 703, 547}, {1233, 785}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(centredOnWindow(c.window, dialog, desktop), c.topLeft);
    }
    EXPECT_EQ(centredOnWindow({-600, -400, 703, 547}, dialog, {-1280, -200, 2645, 968}),
              QPoint(-367, -200))
        << "a desktop reaching left of and above the primary screen";
}

TEST(WindowPlacement, AQuestionAboutASpotStandsOnIt) {
    // The top is the spot less the frame's height: 300 − 58 = 242.
    EXPECT_EQ(standingOn({200, 300}, {420, 58}), QPoint(200, 242));
    EXPECT_EQ(standingOn({5, 20}, {420, 58}), QPoint(5, -38)) << "not kept on the screen";
}
