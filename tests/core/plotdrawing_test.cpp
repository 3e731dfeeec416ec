/*
 * Checks the plot's drawing helpers against fixed cases: axisMarks picks round tick values inside
 * a range, axisMarkText formats a tick with as many decimals as its step needs, paddedRange widens
 * a range before it is drawn, and the series palette must read against both black and white. No
 * test shares state with another.
 */
#include "utf8text.h"
#include <core/plot/plotaxis.h>
#include <core/plot/plotpalette.h>
#include <core/settings/colourcontrast.h>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

// Marks begin at the first multiple of the step at or above low and end at the last one at or
// below high, so -71.3..-69.8 gives -71, -70.5 and -70 with a step of 0.5. An empty range (3..3)
// or a reversed one (5..1) gives no marks at all.
TEST(PlotAxis, MarksFallOnRoundValuesWithinTheRange) {
    struct Case {
        double low, high;
        int most;
        QList<double> marks;
    };
    const Case cases[] = {
        {0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {0, 500, 5, {0, 100, 200, 300, 400, 500}},
        {-71.3, -69.8, 4, {-71.0, -70.5, -70.0}},
        {0.001, 0.0045, 4, {0.001, 0.002, 0.003, 0.004}},
        {-1, 1, 4, {-1, -0.5, 0, 0.5, 1}},
        {3, 3, 4, {}},
        {5, 1, 4, {}},
    };
    for (const Case& c : cases) {
        const AxisMarks marks = axisMarks(c.low, c.high, c.most);
        // The size is asserted first so the loop below never indexes past the shorter list. The
        // tolerance absorbs floating-point drift in steps such as 0.001.
        ASSERT_EQ(marks.values.size(), c.marks.size()) << c.low << ".." << c.high;
        for (qsizetype i = 0; i < marks.values.size(); ++i)
            EXPECT_NEAR(marks.values[i], c.marks[i], 1e-12) << c.low << ".." << c.high;
    }
}

// Decimals follow the step, not the value: 0 with a step of 0.1 prints "0.0". Very large or very
// small steps switch to exponent form, as in "3e+09".
TEST(PlotAxis, MarkTextsShowTheDecimalsTheStepNeeds) {
    struct Case {
        double value, step;
        QString text;
    };
    const Case cases[] = {
        {1500, 500, u"1500"_s},  {0.5, 0.5, u"0.5"_s},     {-70.5, 0.5, u"-70.5"_s},
        {0.05, 0.05, u"0.05"_s}, {2, 1, u"2"_s},           {0, 0.1, u"0.0"_s},
        {3e9, 1e9, u"3e+09"_s},  {2e-5, 1e-5, u"2e-05"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(axisMarkText(c.value, c.step)), utf8(c.text)) << c.value;
}

// A range of 0..100 gains 5 on each side, which is 5% of its span. A flat line at 7 has no span,
// so it gets one unit above and one below.
TEST(PlotAxis, RangesGetRoomAndAFlatLineGetsHeight) {
    double low = 0, high = 100;
    paddedRange(&low, &high);
    EXPECT_DOUBLE_EQ(low, -5);
    EXPECT_DOUBLE_EQ(high, 105);
    low = high = 7;
    paddedRange(&low, &high);
    EXPECT_EQ(low, 6);
    EXPECT_EQ(high, 8);
}

// Each colour needs a contrast ratio of at least 3 against black and against white, and the set
// catches repeats. seriesColour wraps, so the index one past the end gives back the first colour.
TEST(PlotPalette, EveryColourReadsOnBlackAndOnWhiteAndNoTwoAreAlike) {
    std::set<ColourValue> seen;
    for (const ColourValue colour : seriesPalette()) {
        EXPECT_GE(contrastRatio(colour, colourFromRgb(0, 0, 0)), 3.0)
            << colourToText(colour).toStdString();
        EXPECT_GE(contrastRatio(colour, colourFromRgb(255, 255, 255)), 3.0)
            << colourToText(colour).toStdString();
        EXPECT_TRUE(seen.insert(colour).second);
    }
    EXPECT_GE(seen.size(), 8u);
    EXPECT_EQ(seriesColour(qsizetype(seriesPalette().size())), seriesPalette()[0]);
}
