/*
 * Checks wordAtCaret, which takes the run of ASCII letters and digits on both sides of the caret
 * and reports it with its start index. It also checks lookupKeyword, which gives the keyword a
 * word looks up, or an empty string.
 */
#include <core/basic/wordatcaret.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(WordAtCaret, TheRunsOnBothSidesOfTheCaret) {
    struct Case {
        QString line;
        qsizetype caret;
        QString word;
        qsizetype start;
    };
    // A caret at 3 in "PRI X" sits just after PRI, so the run to its left is taken. A caret
    // between blanks, or past the line's end, gives an empty word starting at the caret itself.
    const Case cases[] = {
        {u"PRI X"_s, 3, u"PRI"_s, 0},        {u"PRINT"_s, 2, u"PRINT"_s, 0},
        {u"10 GOTO 100"_s, 11, u"100"_s, 8}, {u"A_B"_s, 1, u"A"_s, 0}, // no underscore in a word
        {QString(), 0, QString(), 0},                                  // an empty line
        {u"A = B"_s, 2, QString(), 2}, // between blanks: empty at the caret
        {u"X$=1"_s, 9, QString(), 9},  // a caret beyond the line's end
        {u"値A1 "_s, 2, u"A1"_s, 1},   // letters outside ASCII end a word
    };
    for (const Case& c : cases) {
        const CaretWord word = wordAtCaret(c.line, c.caret);
        EXPECT_EQ(word.text, c.word) << c.line.toStdString() << " @" << c.caret;
        EXPECT_EQ(word.start, c.start) << c.line.toStdString() << " @" << c.caret;
    }
}

TEST(WordAtCaret, WhatAWordLooksUp) {
    struct Case {
        QString word;
        QString keyword;
    };
    // A trailing 1 or 2 is dropped from BUP, with the word's letter case kept, while BUP3 stays
    // whole. A number or a '$' value looks up nothing.
    const Case cases[] = {
        {u"PRINT"_s, u"PRINT"_s}, {u"bup2"_s, u"bup"_s}, {u"BUP1"_s, u"BUP"_s},
        {u"BUP3"_s, u"BUP3"_s},   {u"100"_s, QString()}, {u"$FF"_s, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookupKeyword(c.word), c.keyword) << c.word.toStdString();
}
