/*
 * Tests the line-number tools for BASIC programs. hasLineNumbers tells whether any line starts
 * with a number, and removeLineNumbers strips the numbers. addLineNumbers renumbers in steps of
 * ten. firstLineNumber reads the first number from a text box, and splitLineNumber splits a line
 * as the module reads it. Only ASCII digits count; full-width digits are text throughout.
 */
#include <core/basic/linenumbers.h>

#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(LineNumbers, AProgramHasNumbersWhenALineBeginsWithADigitOneToNine) {
    struct Case {
        const char* name;
        QStringList lines;
        bool numbered;
    };
    // Only a first character of 1 through 9 counts, so a leading 0, blank or tab gives false even
    // when digits follow.
    const Case cases[] = {
        {"empty editor", {}, false},
        {"no digits", {u"PRINT A"_s, u""_s}, false},
        {"one numbered line among others", {u"PRINT A"_s, u"9 END"_s}, true},
        {"leading zero", {u"0 PRINT"_s, u"010 END"_s}, false},
        {"blank before the number", {u" 10 PRINT"_s, u"\t20 END"_s}, false},
        {"full-width digits", {u"１０ PRINT"_s}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasLineNumbers(c.lines), c.numbered);
    }
}

// Removal takes the leading ASCII digits and then at most one space, even when there is no number
// ("  PRINT" becomes " PRINT"). A tab after the number stays. A line whose first non-blank
// character is ' keeps its blanks unless it starts with a number.
TEST(LineNumbers, RemovalTakesLeadingDigitsAndOneSpace) {
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
    };
    const Case cases[] = {
        {"empty editor", {}, {}},
        {"numbered program", {u"10 PRINT A"_s, u"20 END"_s}, {u"PRINT A"_s, u"END"_s}},
        {"only one of two spaces", {u"10  PRINT"_s}, {u" PRINT"_s}},
        {"no number, still one space", {u"  PRINT"_s}, {u" PRINT"_s}},
        {"digits only", {u"10"_s}, {u""_s}},
        {"tab after the number stays", {u"10\tPRINT"_s}, {u"\tPRINT"_s}},
        {"leading zeros are digits", {u"007 X"_s}, {u"X"_s}},
        {"comment line untouched", {u"  ' note"_s, u"\t'10 X"_s}, {u"  ' note"_s, u"\t'10 X"_s}},
        {"numbered comment loses its number", {u"30 ' note"_s}, {u"' note"_s}},
        {"full-width digits are text", {u"１０ PRINT"_s}, {u"１０ PRINT"_s}},
        {"digits inside the line stay", {u"PRINT 10"_s}, {u"PRINT 10"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownLines(removeLineNumbers(c.before)), shownLines(c.after));
    }
}

// Adding first removes, then puts the number and one space before each line, counting up by ten.
// If any line still begins with 1–9 after removal, the removed lines come back unnumbered: "10 20
// X" leaves "20 X", so "30 Y" becomes just "Y". A leftover "0 X" does not stop it.
TEST(LineNumbers, AddingRenumbersEveryLineOrStopsAfterTheRemoval) {
    struct Case {
        const char* name;
        QStringList before;
        int first;
        QStringList after;
    };
    const Case cases[] = {
        {"empty editor", {}, 100, {}},
        {"renumbered", {u"10 PRINT A"_s, u"20 END"_s}, 100, {u"100 PRINT A"_s, u"110 END"_s}},
        {"empty line gets a number and a space",
         {u"PRINT A"_s, u""_s, u"END"_s},
         100,
         {u"100 PRINT A"_s, u"110 "_s, u"120 END"_s}},
        {"removal took one of two spaces", {u"  PRINT"_s}, 100, {u"100  PRINT"_s}},
        {"comment line keeps its blanks", {u"  ' note"_s}, 100, {u"100   ' note"_s}},
        {"first number 5", {u"A"_s, u"B"_s, u"C"_s}, 5, {u"5 A"_s, u"15 B"_s, u"25 C"_s}},
        {"a second number stops it", {u"10 20 X"_s, u"30 Y"_s}, 100, {u"20 X"_s, u"Y"_s}},
        {"a blank before the number stops it",
         {u" 100 PRINT"_s, u"END"_s},
         100,
         {u"100 PRINT"_s, u"END"_s}},
        {"a zero left at the start does not stop it", {u" 0 X"_s}, 100, {u"100 0 X"_s}},
        {"full-width digits are numbered over", {u"１０ PRINT"_s}, 100, {u"100 １０ PRINT"_s}},
        {"counts on past the integer limit",
         {u"A"_s, u"B"_s},
         2147483640,
         {u"2147483640 A"_s, u"2147483650 B"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownLines(addLineNumbers(c.before, c.first)), shownLines(c.after));
    }
}

// Only a decimal text is read: a leading blank, a minus sign and leading zeros are accepted ("010"
// gives 10). Anything else, empty text included, gives 100.
TEST(LineNumbers, FirstNumberComesFromTheNumberBoxOrIs100) {
    struct Case {
        QString text;
        int first;
    };
    // Decimal only: a hexadecimal prefix makes the text no number, which counts as 100.
    const Case cases[] = {
        {u"5"_s, 5},     {u"100"_s, 100},  {u" 20"_s, 20},  {u"-5"_s, -5},    {u""_s, 100},
        {u"abc"_s, 100}, {u"12a"_s, 100},  {u"$10"_s, 100}, {u"0x10"_s, 100}, {u"0X1F"_s, 100},
        {u"$"_s, 100},   {u"１０"_s, 100}, {u"010"_s, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(firstLineNumber(c.text), c.first);
    }
}

// The leading ASCII digits are the number; blanks and tabs after them are skipped, and no space is
// needed ("10PRINT"). Leading zeros vanish in the value. Thirty digits give 999'999'999'999, and a
// line not starting with a digit gives nullopt.
TEST(LineNumbers, SplitAsTheModuleReadsTheLine) {
    struct Case {
        QString line;
        std::optional<qint64> number;
        QString text;
    };
    const Case cases[] = {
        {u"120 PRINT A "_s, 120, u"PRINT A "_s},
        {u"0120\t  PRINT"_s, 120, u"PRINT"_s},
        {u"10PRINT"_s, 10, u"PRINT"_s},
        {u"10"_s, 10, u""_s},
        {u"0 X"_s, 0, u"X"_s},
        {u"123456789012345678901234567890 X"_s, 999'999'999'999, u"X"_s},
        {u" 10 X"_s, std::nullopt, u""_s},
        {u"１０ X"_s, std::nullopt, u""_s},
        {u"PRINT 10"_s, std::nullopt, u""_s},
        {u""_s, std::nullopt, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const std::optional<NumberedText> split = splitLineNumber(c.line);
        // ASSERT ends the case before *c.number could be read when no number is expected.
        ASSERT_EQ(split.has_value(), c.number.has_value());
        if (split) {
            EXPECT_EQ(split->number, *c.number);
            EXPECT_EQ(split->text.toString().toStdString(), c.text.toStdString());
        }
    }
}
