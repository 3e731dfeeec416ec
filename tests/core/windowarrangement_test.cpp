/*
 * Checks how three windows are laid out on a work area. The viewer takes the right half of the
 * width, rounded down, and the workbench the left part, including any odd pixel. The pin layout
 * window shares the viewer's column lower down. When the pin layout window is closed,
 * arrangeWindows gives no rectangle for it, so it is left where it is. workbenchBeside and
 * pinLayoutOver place the neighbours of a viewer of a given size.
 */
#include <core/desktop/windowarrangement.h>

#include <geometryprinters.h>

#include <gtest/gtest.h>

TEST(WindowArrangement, HalvesAndTwentiethsOfTheWorkArea) {
    struct Case {
        const char* what;
        QRect workArea;
        QRect viewer;
        QRect pinLayout;
        QRect workbench;
    };
    // The viewer is width / 2 wide at left + width / 2. For example, 60 + 1860 / 2 = 990. The pin
    // layout starts 11 twentieths of the height down, truncated, and is 9 twentieths high,
    // truncated. For height 728 that is 400.4 → 400 and 327.6 → 327. For 1041 it is 572.55 → 572
    // and 468.45 → 468.
    const Case cases[] = {
        {"1920 x 1080 above a 40-pixel task bar",
         {0, 0, 1920, 1040},
         {960, 0, 960, 1040},
         {960, 572, 960, 468},
         {0, 0, 960, 1040}},
        {"an odd width leaves the extra pixel to the workbench",
         {0, 0, 1365, 728},
         {682, 0, 682, 728},
         {682, 400, 682, 327},
         {0, 0, 683, 728}},
        {"twentieths of an odd height are truncated",
         {0, 0, 1920, 1041},
         {960, 0, 960, 1041},
         {960, 572, 960, 468},
         {0, 0, 960, 1041}},
        {"a task bar at the top",
         {0, 40, 1920, 1040},
         {960, 40, 960, 1040},
         {960, 612, 960, 468},
         {0, 40, 960, 1040}},
        {"a task bar on the left",
         {60, 0, 1860, 1080},
         {990, 0, 930, 1080},
         {990, 594, 930, 486},
         {60, 0, 930, 1080}},
        {"a second screen's origin",
         {-1280, 0, 1280, 984},
         {-640, 0, 640, 984},
         {-640, 541, 640, 442},
         {-1280, 0, 640, 984}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowArrangement shown = arrangeWindows(c.workArea, true);
        EXPECT_EQ(shown.viewer, c.viewer);
        EXPECT_EQ(shown.pinLayout, c.pinLayout);
        EXPECT_EQ(shown.workbench, c.workbench);

        const WindowArrangement closed = arrangeWindows(c.workArea, false);
        EXPECT_EQ(closed.viewer, c.viewer);
        EXPECT_FALSE(closed.pinLayout) << "a closed pin layout window stays where it is";
        EXPECT_EQ(closed.workbench, c.workbench);
    }
}

TEST(WindowArrangement, TheWorkbenchTakesWhatAWideViewerLeaves) {
    // The workbench gets the area's width less the viewer's: 1365 − 700 = 665, and 1860 − 930 =
    // 930 from left 60.
    EXPECT_EQ(workbenchBeside({0, 0, 1365, 728}, 700), QRect(0, 0, 665, 728));
    EXPECT_EQ(workbenchBeside({60, 0, 1860, 1080}, 930), QRect(60, 0, 930, 1080));
}

TEST(WindowArrangement, ThePinLayoutSitsOnTheViewersBottomEdge) {
    const QRect viewer(100, 50, 634, 389);
    // The pin layout keeps the viewer's left and width and is raised until the bottoms meet: 50 +
    // 389 − 284 = 155.
    const QRect pin = pinLayoutOver(viewer, 284);
    EXPECT_EQ(pin, QRect(100, 155, 634, 284));
    EXPECT_EQ(pin.bottom(), viewer.bottom());
    EXPECT_EQ(pinLayoutOver(viewer, 500).bottom(), viewer.bottom()) << "taller than the viewer";
}
