/*
 * Checks the BASIC vocabulary and two small device helpers. keywordList holds the device words in
 * their stored mixed-case spelling, and reservedList holds the control words in a fixed order.
 * basicWordKind sorts a whole word into reserved, device or neither. The control-code functions
 * name codes for display, and afterLineEndBoxChange keeps the CR and CR+LF boxes from both staying
 * on.
 */
#include <core/basic/vocabulary.h>
#include <core/device/controlcodes.h>
#include <core/device/lineendchoice.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(KeywordList, HoldsTheDeviceWordsInStoredForm) {
    const QStringList& list = keywordList();
    // The count and both ends pin the table: adding or dropping a word changes 117, and Abs and
    // Sum must stay first and last.
    ASSERT_EQ(list.size(), 117);
    EXPECT_EQ(list.first(), u"Abs"_s);
    EXPECT_EQ(list.last(), u"Sum"_s);
    EXPECT_TRUE(list.contains(u"I2cd"_s));
    EXPECT_TRUE(list.contains(u"Xtal32k"_s));
    EXPECT_TRUE(list.contains(u"Bswap16"_s));
}

TEST(Vocabulary, ReservedWordsInTheirOrder) {
    EXPECT_EQ(reservedList(),
              QStringList({u"If"_s, u"Then"_s, u"Else"_s, u"ElseIf"_s, u"EndIf"_s, u"Do"_s,
                           u"Loop"_s, u"While"_s, u"For"_s, u"To"_s, u"Step"_s, u"Next"_s, u"End"_s,
                           u"Gosub"_s, u"Return"_s, u"Goto"_s, u"Exit"_s, u"Continue"_s}));
}

TEST(Vocabulary, TellsTheKindOfAWordInAnyLetterCase) {
    struct Case {
        QString word;
        BasicWordKind kind;
    };
    // Only whole words match, so a trailing digit, a missing letter or an extra letter gives None.
    // LET and REM are in neither list.
    const Case cases[] = {
        {u"GOTO"_s, BasicWordKind::Reserved},
        {u"elseif"_s, BasicWordKind::Reserved},
        {u"Continue"_s, BasicWordKind::Reserved},
        {u"TXD"_s, BasicWordKind::Device},
        {u"pwr"_s, BasicWordKind::Device},
        {u"UBaud"_s, BasicWordKind::Device},
        {u"xtal32k"_s, BasicWordKind::Device},
        {u"RANDOMIZE"_s, BasicWordKind::Device},
        {u"Sum"_s, BasicWordKind::Device},
        {u"GOTO10"_s, BasicWordKind::None},
        {u"TX"_s, BasicWordKind::None},
        {u"LET"_s, BasicWordKind::None},
        {u"REM"_s, BasicWordKind::None},
        {u"RANDOMIZER"_s, BasicWordKind::None},
        {QString(), BasicWordKind::None},
        // Only ASCII letters fold: a dotless or dotted i is no "i".
        {u"\u0130F"_s, BasicWordKind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basicWordKind(c.word), c.kind) << c.word.toStdString();
        EXPECT_EQ(isBasicKeyword(c.word), c.kind != BasicWordKind::None) << c.word.toStdString();
    }
    EXPECT_EQ(longestBasicKeyword(), 9); // RANDOMIZE
}

TEST(ControlCodes, NamesAndTheTildeAsDel) {
    // 0 to 31 carry their own names and 32 is named DEL. Among marked codes only 126 is DEL; 127
    // and 32 are not marked.
    EXPECT_EQ(controlCodeName(0), u"NUL"_s);
    EXPECT_EQ(controlCodeName(13), u"CR"_s);
    EXPECT_EQ(controlCodeName(31), u"US"_s);
    EXPECT_EQ(controlCodeName(32), u"DEL"_s);
    EXPECT_EQ(markedCodeName(126), u"DEL"_s);
    EXPECT_EQ(markedCodeName(127), QString());
    EXPECT_TRUE(isMarkedCode(126));
    EXPECT_FALSE(isMarkedCode(127));
    EXPECT_FALSE(isMarkedCode(32));
}

TEST(LineEndChoice, ABoxSwitchedOnSwitchesTheOtherOff) {
    // As the settings are applied: " CR" first, then " CR+LF".
    LineEndChoice choice{false, false};
    choice.cr = true;
    choice = afterLineEndBoxChange(choice, LineEndBox::Cr);
    choice.crlf = true;
    choice = afterLineEndBoxChange(choice, LineEndBox::CrLf);
    EXPECT_FALSE(choice.cr);
    EXPECT_TRUE(choice.crlf);
    EXPECT_FALSE(lineEndMissing(choice));

    // Turning off the only box that is on leaves neither set, and lineEndMissing reports that.
    choice.crlf = false;
    choice = afterLineEndBoxChange(choice, LineEndBox::CrLf);
    EXPECT_TRUE(lineEndMissing(choice));
}
