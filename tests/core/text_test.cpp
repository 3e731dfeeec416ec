#include <core/text/ansicodepage.h>
#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <gtest/gtest.h>

#include <QStringList>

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

TEST(TextRules, MessageLineBreaksBecomeNewlines) {
    EXPECT_EQ(withNewlineBreaks(u"a\rb\r\nc\n\rd"_s), u"a\nb\nc\n\nd"_s);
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

TEST(IntegerText, NarrowerReadingsRefuseTheOtherHexadecimalForms) {
    struct Case {
        QString text;
        std::optional<int> decimal;
        std::optional<int> dollarHex;
    };
    const Case cases[] = {
        {u" -42"_s, -42, -42},
        {u"$1F"_s, std::nullopt, 31},
        {u"-$10"_s, std::nullopt, -16},
        {u"$FFFFFFFF"_s, std::nullopt, -1},
        {u"0x1f"_s, std::nullopt, std::nullopt},
        {u"0"_s, 0, 0},
        {u"$"_s, std::nullopt, std::nullopt},
        {u"1F"_s, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(readInteger(c.text, IntegerForms::Decimal), c.decimal);
        EXPECT_EQ(readInteger(c.text, IntegerForms::DecimalOrDollarHex), c.dollarHex);
        EXPECT_EQ(readInteger(c.text, IntegerForms::DecimalOrAnyHex), platformStrToInt(c.text));
    }
}

TEST(AnsiCodePage, ConvertsWithTheVendorMappings) {
    EXPECT_EQ(toAnsi(u"A~\\"_s), QByteArray("A~\\"));
    EXPECT_EQ(toAnsi(u"あ①～"_s), QByteArray("\x82\xA0\x87\x40\x81\x60"));
    // A character the code page lacks goes out as "?", not as the converter's own filler.
    EXPECT_EQ(toAnsi(u"a한b😀"_s), QByteArray("a?b?"));
    EXPECT_EQ(fromAnsi(QByteArray("\x82\xA0x")), u"あx"_s);
}

TEST(AnsiCodePage, MissingCharactersInALongTextBecomeQuestionMarks) {
    // Long enough to be encoded in pieces, with a surrogate pair across a piece's end.
    const QString text = QString(255, u'a') + u"😀b"_s + QString(300, u'あ') + u"한"_s;
    QByteArray bytes = QByteArray(255, 'a') + "?b";
    for (int i = 0; i < 300; ++i)
        bytes += "\x82\xA0";
    EXPECT_EQ(toAnsi(text), bytes + "?");
}

// Half of a surrogate pair, as a damaged UTF-16 file holds it, is one character the code page
// lacks: one "?", and the character after it, a line end too, goes out as it is.
TEST(AnsiCodePage, HalfASurrogatePairIsOneMissingCharacter) {
    const QChar high(0xD83D), low(0xDE00);
    const QString text = u"RUN"_s + high + u"\r\n"_s + low + u"a"_s + high + low + high;
    EXPECT_EQ(toAnsi(text), QByteArray("RUN?\r\n?a??"));
    EXPECT_EQ(charactersMissingFromAnsi(text),
              (QStringList{QString(high), QString(low), QString(high) + low}));
}

TEST(AnsiCodePage, TellsWhichCharactersAreMissing) {
    EXPECT_TRUE(charactersMissingFromAnsi(u"PRINT \"あ①～\" ?"_s).isEmpty());
    // Each once, in order, a surrogate pair as one; long enough to be encoded in pieces.
    const QString text = u"😀a한"_s + QString(300, u'x') + u"😀\x1A"_s;
    EXPECT_EQ(charactersMissingFromAnsi(text), (QStringList{u"😀"_s, u"한"_s}));
}

TEST(AnsiCodePage, BytesBelow80AreAsciiBothWays) {
    QByteArray bytes("\x82\xA0");
    for (int c = 0; c < 0x80; ++c)
        bytes += char(c);
    const QString text = u"あ"_s + QString::fromLatin1(bytes.sliced(2));
    EXPECT_EQ(fromAnsi(bytes), text);
    EXPECT_EQ(toAnsi(text), bytes);
    // Ctrl+Z among characters the code page lacks, which are encoded one at a time.
    EXPECT_EQ(toAnsi(u"\x1A한\x7F"_s), QByteArray("\x1A?\x7F"));
    // A lead byte with no trail byte maps to nothing, and is no control code either.
    EXPECT_EQ(fromAnsi(QByteArray("\x81\x7F\x81")), u"\uFFFD\x7F\uFFFD"_s);
}

TEST(AnsiCodePage, BytesHeldAsSingleCharactersSurviveBothWays) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"each alone", "\x80\xA0\xFD\xFE\xFF", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_s},
        {"among ASCII and Ctrl+Z",
         "A\x80\x1A\xFF"
         "B",
         u"A\u0080\x1A\uF8F3B"_s},
        {"80 and A0 as trail bytes", "\x82\xA0\x81\x80", u"あ÷"_s},
        {"A0 after a double-byte character", "\x82\xA0\xA0", u"あ\uF8F0"_s},
        {"80 after a pair that ends in a lead's value", "\x81\x81\x80", u"＝\u0080"_s},
        {"A0 after half-width kana", "\xB1\xA0", u"ｱ\uF8F0"_s},
        {"before a double-byte character", "\xFD\x82\xA0\xFE", u"\uF8F1あ\uF8F2"_s},
        {"in a Japanese line", "10 PRINT \"\x95\x5C\xA0\" ' \xFD",
         u"10 PRINT \"表\uF8F0\" ' \uF8F1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromAnsi(c.bytes), c.text);
        EXPECT_EQ(toAnsi(c.text), c.bytes);
        EXPECT_TRUE(charactersMissingFromAnsi(c.text).isEmpty());
    }
    // FD to FF are never trail bytes: the lead before them stands alone, and maps to nothing.
    EXPECT_EQ(fromAnsi(QByteArray("\x81\xFD")), u"\uFFFD\uF8F1"_s);
    EXPECT_EQ(fromAnsi(QByteArray("A\x81 \x82")), u"A\uFFFD \uFFFD"_s);
    // Only these characters: a no-break space is still missing from the code page.
    EXPECT_EQ(toAnsi(u"\u00A0\u0081"_s), QByteArray("??"));
    EXPECT_EQ(charactersMissingFromAnsi(u"\u00A0\uF8F0"_s), QStringList{u"\u00A0"_s});
}
