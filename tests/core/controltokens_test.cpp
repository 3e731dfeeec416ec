#include <core/device/controltokens.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString chars(std::initializer_list<char16_t> codes) {
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

} // namespace

TEST(ControlTokens, DecodeNamesThenNumbersOrGiveTheTextBack) {
    struct Case {
        QString text;
        QString decoded;
    };
    const Case cases[] = {
        // Names, wherever they stand, letter case significant.
        {u"<STX>A<ETX>"_s, chars({0x02, u'A', 0x03})},
        {u"<NUL>"_s, chars({0x00})},
        {u"x<US>y<CR><LF>"_s, chars({u'x', 0x1F, u'y', 0x0D, 0x0A})},
        {u"<DEL>"_s, u"~"_s},
        {u"<del>"_s, u"<del>"_s},
        // Numbers in the three notations the integer conversion reads.
        {u"<$0D><$0A>"_s, u"\r\n"_s},
        {u"<0x41>"_s, u"A"_s},
        {u"<65>"_s, u"A"_s},
        {u"< 65>"_s, u"A"_s},
        {u"<$7F>"_s, chars({0x7F})},
        {u"<200>"_s, chars({0xC8})},
        {u"<$3042>"_s, u"あ"_s},
        {u"<$1F600>"_s, u"😀"_s},
        {u"<STX><$41>"_s, chars({0x02, u'A'})},
        // A number that stands for ">" leaves nothing to read after it.
        {u"<62>"_s, u">"_s},
        // Anything else between the brackets gives back the text as typed, names included.
        {u"A<1 OR B>2"_s, u"A<1 OR B>2"_s},
        {u"<STX>A<xyz>"_s, u"<STX>A<xyz>"_s},
        {u"<STX>A<-5>"_s, u"<STX>A<-5>"_s},
        {u"<$FFFFFFFF>"_s, u"<$FFFFFFFF>"_s},
        {u"<$110000>"_s, u"<$110000>"_s},
        {u"<>"_s, u"<>"_s},
        {u"<$41"_s, u"<$41"_s},
        {u"<ETX> > <$41>"_s, u"<ETX> > <$41>"_s},
        // Read from the left: a number token before the bad one is no help.
        {u"<$41><z>"_s, u"<$41><z>"_s},
        {u"no tokens"_s, u"no tokens"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeControlTokens(c.text), c.decoded) << c.text.toStdString();
}

TEST(ControlTokens, DecodingAppliesOnlyWithBothBrackets) {
    EXPECT_TRUE(holdsControlTokens(u"<$0D>"_s));
    EXPECT_TRUE(holdsControlTokens(u"A>1 AND B<2"_s));
    EXPECT_FALSE(holdsControlTokens(u"PRINT \"<$41\""_s));
    EXPECT_FALSE(holdsControlTokens(u"$41>"_s));
    EXPECT_FALSE(holdsControlTokens(QString()));
}

TEST(ControlTokens, MenuItemsInsertTheirTokenAtTheCaret) {
    EXPECT_EQ(controlItemToken(u"STX <$02>"_s), u"<$02>"_s);
    EXPECT_EQ(controlItemToken(u"CRLF <$0D><$0A> "_s), u"<$0D><$0A>"_s);
    EXPECT_EQ(controlItemToken(u"クリア"_s), QString());

    EXPECT_EQ(insertToken(u"AB"_s, 1, u"<$02>"_s), u"A<$02>B"_s);
    EXPECT_EQ(insertToken(u"AB"_s, 0, u"<$02>"_s), u"<$02>AB"_s);
    EXPECT_EQ(insertToken(u"AB"_s, 9, u"<$03>"_s), u"AB<$03>"_s);
    EXPECT_EQ(insertToken(u"AB"_s, -1, u"<$03>"_s), u"<$03>AB"_s);
    EXPECT_EQ(insertToken(QString(), 0, u"<$0D><$0A>"_s), u"<$0D><$0A>"_s);
}
