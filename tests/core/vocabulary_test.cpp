#include <core/basic/keywordlist.h>
#include <core/device/controlcodes.h>
#include <core/device/lineendchoice.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(KeywordList, HoldsTheDeviceWordsInStoredForm) {
    const QStringList& list = keywordList();
    ASSERT_EQ(list.size(), 117);
    EXPECT_EQ(list.first(), u"Abs"_s);
    EXPECT_EQ(list.last(), u"Sum"_s);
    EXPECT_TRUE(list.contains(u"I2cd"_s));
    EXPECT_TRUE(list.contains(u"Xtal32k"_s));
    EXPECT_TRUE(list.contains(u"Bswap16"_s));
}

TEST(ControlCodes, NamesAndTheTildeAsDel) {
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

    choice.crlf = false;
    choice = afterLineEndBoxChange(choice, LineEndBox::CrLf);
    EXPECT_TRUE(lineEndMissing(choice));
}
