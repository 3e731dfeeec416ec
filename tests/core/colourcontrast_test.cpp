/*
 * Checks textColourOn, which picks black or white text for a fill colour. The cases cover named
 * colours, greys on either side of the switch and a value with bits set above the 24-bit colour.
 */
#include <core/settings/colourcontrast.h>

#include <gtest/gtest.h>

TEST(ColourContrast, TextOnAFillIsBlackOrWhiteWhicheverStandsOut) {
    constexpr ColourValue black = 0x000000;
    constexpr ColourValue white = 0xFFFFFF;
    struct Case {
        const char* what;
        ColourValue fill;
        ColourValue text;
    };
    // The channels are not simply averaged: pure red, averaging 85, takes black, while grey 117
    // takes white.
    const Case cases[] = {
        {"the default search colour, orange", colourFromRgb(255, 128, 0), black},
        {"light cyan", colourFromRgb(128, 255, 255), black},
        {"aqua, the reserved words' colour", colourFromRgb(0, 255, 255), black},
        {"yellow", colourFromRgb(255, 255, 0), black},
        {"white", white, black},
        {"red", colourFromRgb(255, 0, 0), black},
        {"green", colourFromRgb(0, 128, 0), white},
        {"blue", colourFromRgb(0, 0, 255), white},
        {"navy", colourFromRgb(0, 0, 128), white},
        {"purple", colourFromRgb(128, 0, 128), white},
        {"black", black, white},
        // Either side of the grey where both stand out equally.
        {"grey 117", colourFromRgb(117, 117, 117), white},
        {"grey 118", colourFromRgb(118, 118, 118), black},
        // Only the colour counts, not the bits above it.
        {"a value with high bits", 0x01000000 | colourFromRgb(0, 0, 0), white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textColourOn(c.fill), c.text) << c.what;
}
