/*
 * Checks colourFromText and colourToText, which convert between colour values and names,
 * $-prefixed hex or decimal text. Every named colour must come back from its name in any letter
 * case.
 */
#include <core/settings/colournotation.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ColourNotation, EveryNamedColourRoundTrips) {
    for (const NamedColour& named : namedColours()) {
        const QString name = QString::fromUtf16(named.name);
        EXPECT_EQ(colourToText(named.value), name);
        EXPECT_EQ(colourFromText(name), named.value) << name.toStdString();
        EXPECT_EQ(colourFromText(name.toUpper()), named.value) << name.toStdString();
    }
}

TEST(ColourNotation, ConvertsBetweenTextAndValue) {
    struct Case {
        QString text;
        std::optional<ColourValue> value;
    };
    // Values keep blue in the high byte, so clAqua is 0xFFFF00. Hex needs a leading $ and keeps
    // bits above the colour, and decimal text is read too. # notation, unknown names and empty
    // text all give nullopt.
    const Case cases[] = {
        {u"clAqua"_s, 0xFFFF00u},      {u"$00FFFF00"_s, 0xFFFF00u},
        {u"$0086B0F0"_s, 0x0086B0F0u}, {u"16711680"_s, 0xFF0000u},
        {u"$FF00000F"_s, 0xFF00000Fu}, {u"clBrightPink"_s, std::nullopt},
        {u"#00FFFF"_s, std::nullopt},  {u""_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourFromText(c.text), c.value) << c.text.toStdString();

    // colourFromRgb(1, 2, 3) is 0x030201 and is written with eight hex digits; a value that has a
    // name comes out as that name.
    EXPECT_EQ(colourToText(colourFromRgb(1, 2, 3)), u"$00030201"_s);
    EXPECT_EQ(colourToText(colourFromRgb(240, 176, 134)), u"$0086B0F0"_s);
    EXPECT_EQ(colourToText(0xFFFF00), u"clAqua"_s);
}
