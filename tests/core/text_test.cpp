#include <core/text/ansicodepage.h>
#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TextRules, TrimRemovesCodesUpTo32AtBothEnds) {
    EXPECT_EQ(trimText(u"\t\r\n \x01"
                       "abc def\x1f \r\n"_s),
              u"abc def"_s);
    EXPECT_EQ(trimText(u" \t "_s), QString());
    // Only code 32 and below: a full-width space is text.
    EXPECT_EQ(trimText(u"\u3000x\u3000"_s), u"\u3000x\u3000"_s);
}

TEST(TextRules, UpperCasingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(upperAscii(u"list ä ｌｉｓｔ é?"_s), u"LIST ä ｌｉｓｔ é?"_s);
}

TEST(IntegerText, ReadsLikeThePlatformConversion) {
    struct Case {
        QString text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {u"115200"_s, 115200},
        {u"  42"_s, 42},
        {u"-7"_s, -7},
        {u"+7"_s, 7},
        {u"$1F"_s, 31},
        {u"0x1f"_s, 31},
        {u"$FFFFFFFF"_s, -1},
        {u"2147483647"_s, 2147483647},
        {u"-2147483648"_s, INT_MIN},
        {u"2147483648"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"12abc"_s, std::nullopt},
        {u"42 "_s, std::nullopt},
        {u"$"_s, std::nullopt},
        {u"abc"_s, std::nullopt},
        {u"１２"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platformStrToInt(c.text), c.value) << c.text.toStdString();
}

TEST(AnsiCodePage, ConvertsWithTheVendorMappings) {
    EXPECT_EQ(toAnsi(u"A~\\"_s), QByteArray("A~\\"));
    EXPECT_EQ(toAnsi(u"あ①～"_s), QByteArray("\x82\xA0\x87\x40\x81\x60"));
    // A character the code page lacks goes out as "?", not as the converter's own filler.
    EXPECT_EQ(toAnsi(u"a한b😀"_s), QByteArray("a?b?"));
    EXPECT_EQ(fromAnsi(QByteArray("\x82\xA0x")), u"あx"_s);
}
