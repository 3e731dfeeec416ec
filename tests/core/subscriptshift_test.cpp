/*
 * Tests shiftSubscripts, which adds a typed amount to the integer subscripts of one chosen array
 * notation in a selection, either "@[" or "I2CD[" in any letter case. Other brackets, the other
 * array and subscripts that are not plain integers are left alone. Amounts that change nothing
 * give no result at all.
 */
#include <core/basic/subscriptshift.h>

#include "utf8text.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One table row: the selected text, the amount as typed, which array notation to shift, and the
// text expected afterwards.
struct Shift {
    QString selection;
    QString amount;
    SubscriptArray array;
    QString after;
};

TEST(SubscriptShift, ShiftsTheChosenArraysIntegerSubscripts) {
    const auto at = SubscriptArray::At;
    const auto i2cd = SubscriptArray::I2cd;
    // Worked example: "@[$10]" plus 1 gives "@[17]", since $10 reads as 16 and the sum is written
    // back in decimal; "@[2147483647]" plus 1 becomes 2147483648 without wrapping.
    const Shift shifts[] = {
        {u"@[0] = 1\n@[1] = 2\n"_s, u"2"_s, at, u"@[2] = 1\n@[3] = 2\n"_s},
        {u"@[0]"_s, u"-1"_s, at, u"@[-1]"_s},
        {u"@[254] @[255]"_s, u"300"_s, at, u"@[554] @[555]"_s},
        {u"I2CD[3] A[3] [3] @[]"_s, u"1"_s, at, u"I2CD[3] A[3] [3] @[]"_s},
        {u"i2cd[3] I2cD[0] @[3] 2CD[3] XI2CD[1]"_s, u"1"_s, i2cd,
         u"i2cd[4] I2cD[1] @[3] 2CD[3] XI2CD[2]"_s},
        {u"I2CD[]"_s, u"1"_s, i2cd, u"I2CD[]"_s},
        {u"X=@[5"_s, u"3"_s, at, u"X=@[8"_s},
        {u"@[@[1]]"_s, u"1"_s, at, u"@[@[2]]"_s},
        {u"@[$10]"_s, u"1"_s, at, u"@[17]"_s},
        {u"@[$ff] I2CD[$1F]"_s, u"1"_s, i2cd, u"@[$ff] I2CD[32]"_s},
        {u"@[-$2]"_s, u"1"_s, at, u"@[-1]"_s},
        // "$" is the module's hexadecimal notation; "0x" is none of its and stays as written.
        {u"@[0x10] @[0X1]"_s, u"1"_s, at, u"@[0x10] @[0X1]"_s},
        {u"@[ 7] @[+7]"_s, u"1"_s, at, u"@[8] @[8]"_s},
        {u"@[0]"_s, u"$10"_s, at, u"@[16]"_s},
        // What is not an integer is left alone rather than turned into some other number.
        {u"@[I+1] @[1 ] @[1\n"_s, u"1"_s, at, u"@[I+1] @[1 ] @[1\n"_s},
        {u"PRINT \"@[1]\""_s, u"1"_s, at, u"PRINT \"@[2]\""_s},
        {u"]]"_s, u"1"_s, at, u"]]"_s},
        {u"@[2147483647]"_s, u"1"_s, at, u"@[2147483648]"_s},
    };
    for (const Shift& shift : shifts) {
        // Names the failing row by its selection, since one loop runs every row.
        SCOPED_TRACE(shift.selection.toStdString());
        EXPECT_EQ(utf8(shiftSubscripts(shift.selection, {shift.amount, shift.array})),
                  utf8(shift.after));
    }
}

TEST(SubscriptShift, AnAmountOfNothingChangesNothing) {
    // Zero, empty, fractional and non-numeric amounts all give std::nullopt, not an unchanged copy
    // of the text.
    for (const QString& amount : {u"0"_s, u""_s, u"1.5"_s, u"x"_s})
        EXPECT_EQ(shiftSubscripts(u"@[1]"_s, {amount, SubscriptArray::At}), std::nullopt)
            << amount.toStdString();
}

TEST(SubscriptShift, AskedForWithoutSelection) {
    EXPECT_EQ(utf8(subscriptShiftNeedsSelectionMessage()),
              utf8(u"対象範囲が選択されていません. "_s));
}

} // namespace
