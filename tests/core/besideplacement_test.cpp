/*
 * Checks placeBeside, which chooses a frame for the plot window beside a window and its console,
 * and isWithinReach, which decides whether a frame can still be grabbed on a work area. Each table
 * row holds a case name, the input and the expected result, and the loops run every row under
 * SCOPED_TRACE so that a failure names its case.
 */
#include <core/desktop/besideplacement.h>

#include <geometryprinters.h>

#include <gtest/gtest.h>

namespace {

// The plot window's frame as it first opens, and the least it lays itself out in.
constexpr QSize kWanted(760, 460);
constexpr QSize kLeast(560, 200);

} // namespace

TEST(BesidePlacement, StandsBesideTheWindowElseBesideTheConsoleElseCoversItLeast) {
    struct Case {
        const char* what;
        BesideWindow around;
        QSize wanted;
        QRect frame;
    };
    // Each BesideWindow lists the work area, then the window, then the console inside it. In the
    // first row the window's right edge is 200 + 703 = 903, and 903 + 760 = 1663 fits in 1920, so
    // the frame starts there at the window's top. In the third row the right side has no room, and
    // the left gives 1000 - 760 = 240; the top of 700 is raised to 1050 - 460 = 590 so that the
    // bottom stays on the work area.
    const Case cases[] = {
        {"right of the window, level with its top",
         {{0, 0, 1920, 1050}, {200, 100, 703, 547}, {205, 205, 542, 192}},
         kWanted,
         {903, 100, 760, 460}},
        {"left of it where the right has no room",
         {{0, 0, 1920, 1050}, {1100, 200, 703, 547}, {1105, 305, 542, 192}},
         kWanted,
         {340, 200, 760, 460}},
        {"level with the window as far as the work area lets it",
         {{0, 0, 1920, 1050}, {1000, 700, 703, 300}, {1005, 760, 542, 192}},
         kWanted,
         {240, 590, 760, 460}},
        {"below the window on a tall screen",
         {{0, 0, 1024, 1400}, {100, 0, 900, 547}, {105, 105, 542, 192}},
         kWanted,
         {100, 547, 760, 460}},
        {"narrower, in what the window's half of the screen leaves",
         {{0, 0, 1365, 768}, {0, 0, 683, 768}, {4, 105, 542, 192}},
         kWanted,
         {683, 0, 682, 460}},
        {"a work area below a panel and a screen left of the primary",
         {{-1280, 30, 1280, 994}, {-1200, 100, 703, 547}, {-1195, 205, 542, 192}},
         kWanted,
         {-1200, 647, 760, 377}},
        {"a centred window leaves no side: below the console, over the editor",
         {{0, 0, 1365, 768}, {332, 110, 703, 547}, {337, 216, 542, 192}},
         kWanted,
         {337, 408, 760, 360}},
        {"a console filling the screen: its lower part covered least, right first",
         {{0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 700}},
         kWanted,
         {264, 308, 760, 460}},
        {"larger than the work area: no larger than the room beside",
         {{0, 0, 1024, 768}, {0, 0, 400, 768}, {0, 40, 400, 500}},
         {1000, 900},
         {400, 0, 624, 768}},
        {"as much room right as below: the right",
         {{0, 0, 1400, 1000}, {0, 0, 700, 510}, {0, 40, 700, 300}},
         {1000, 700},
         {700, 0, 700, 700}},
        {"a size the user left below the least one is kept",
         {{0, 0, 1365, 768}, {0, 0, 1000, 768}, {0, 60, 980, 400}},
         {300, 180},
         {1000, 0, 300, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The least size lets a side narrower than the wanted width still be used: in the fifth
        // row 1365 - 683 leaves 682, which is above 560, so the frame shrinks to 682 wide and
        // stays on that side.
        const QRect frame = placeBeside(c.around, c.wanted, kLeast);
        EXPECT_EQ(frame, c.frame);
        EXPECT_TRUE(c.around.workArea.contains(frame)) << "within the work area";
    }
}

TEST(BesidePlacement, AFrameIsWithinReachWhileItsTitleBarCanBeTaken) {
    struct Case {
        const char* what;
        QRect frame;
        bool reachable;
    };
    const QRect workArea(0, 0, 1365, 768);
    // A frame at x 1305 keeps 1365 - 1305 = 60 columns on the work area and is in reach, while one
    // at 1345 keeps only 20. Its top must lie on the work area, and a 30-pixel frame passes
    // although it is narrower than 60.
    const Case cases[] = {
        {"on the work area", {100, 100, 760, 460}, true},
        {"on a screen unplugged since", {1500, 100, 760, 460}, false},
        {"hanging over the right edge by all but 60 pixels", {1305, 100, 760, 460}, true},
        {"hanging over it by all but 20", {1345, 100, 760, 460}, false},
        {"left of the work area by all but 60", {-700, 100, 760, 460}, true},
        {"title bar above the work area", {100, -10, 760, 460}, false},
        {"title bar on the bottom edge", {100, 744, 760, 460}, true},
        {"title bar partly below it", {100, 750, 760, 460}, false},
        {"never opened", {0, 0, 0, 0}, false},
        {"narrower than a grip", {0, 0, 30, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isWithinReach(c.frame, workArea), c.reachable);
    }
}
