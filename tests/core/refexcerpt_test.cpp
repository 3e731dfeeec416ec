/*
 * Covers the manual excerpt path. refExcerpt finds an entry's section heading among a manual's
 * lines and returns the lines under it, trimmed and without blanks or page margins, up to the next
 * heading. refExcerptHeading gives the index of the first line that counts as a heading for an
 * upper-case key, or -1. RefLinesCache keeps one file's lines together with the stamp of the state
 * they were read from.
 */
#include <core/manual/refexcerpt.h>
#include <core/manual/reflinescache.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A manual as its text copy reads: page margins, a table of contents with dot leaders, sections
// whose names begin alike (INPUT before INP, CHR before CH), program lines that begin with digits.
const QStringList kManual{
    u"Dalvo1 ソフトウェアリファレンスマニュアル"_s,
    u"目次"_s,
    u"3.2.1 FOR ～ NEXT 文 ............ 9"_s,
    u"4.1.2 INPUT 文 ................. 11"_s,
    u"4.2.3 CHR 関数 ................. 12"_s,
    u"4.2.4 CH,SF 文 ................. 12"_s,
    u"4.3.2 INP 関数 ................. 13"_s,
    u""_s,
    u"3.2.1 FOR ～ NEXT 文"_s,
    u"  FOR 変数 = 初期値 TO 終値"_s,
    u""_s,
    u"\t10 FOR I=1 TO 3 "_s,
    u"ケイ・セブン k7-Devices"_s,
    u"Date 2024/03/01"_s,
    u"DATE 2024 の書式"_s,
    u"Dalvo1 ソフトウェア 9"_s,
    u"リファレンス"_s,
    u"  NEXT"_s,
    u"3.2.2 DO 文"_s,
    u"  DO ～ LOOP"_s,
    u"4.1.2 INPUT 文"_s,
    u"  INPUT 変数"_s,
    u"4.2.3 CHR 関数"_s,
    u"  CHR(コード)"_s,
    u"4.2.4 CH,SF 文"_s,
    u"  CH 番号"_s,
    u"4.2.5 BUP 文"_s,
    u"  BUP1 と BUP2"_s,
    u"4.3.2 INP 関数"_s,
    u"  INP(ポート)"_s,
    u"  最後の行"_s,
};

} // namespace

// For, Next and To all give the FOR ～ NEXT excerpt, and Bup1 and Bup2 both give BUP's. An entry
// with no heading in the manual, or an empty one, gives an empty list.
TEST(RefExcerpt, TheLinesUnderTheEntrysHeading) {
    struct Case {
        QString entry;
        QStringList excerpt;
    };
    // The section's margin lines and its blank line are left out, while DATE 2024 の書式 stays; the
    // program line loses its tab and its trailing blank.
    const QStringList forNext{u"FOR 変数 = 初期値 TO 終値"_s, u"10 FOR I=1 TO 3"_s,
                              u"DATE 2024 の書式"_s, u"NEXT"_s};
    // Inp's excerpt shows that the search goes past the INPUT heading, and Ch's that it goes past
    // CHR, since these two keys need a whole word.
    const Case cases[] = {
        {u"For"_s, forNext},
        {u"Next"_s, forNext},
        {u"To"_s, forNext},
        {u"Do"_s, {u"DO ～ LOOP"_s}},
        {u"Input"_s, {u"INPUT 変数"_s}},
        {u"Inp"_s, {u"INP(ポート)"_s, u"最後の行"_s}}, // the last section runs to the file's end
        {u"Chr"_s, {u"CHR(コード)"_s}},
        {u"Ch"_s, {u"CH 番号"_s}},
        {u"Bup2"_s, {u"BUP1 と BUP2"_s}},
        {u"Bup1"_s, {u"BUP1 と BUP2"_s}},
        {u"Print"_s, {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refExcerpt(kManual, c.entry), c.excerpt) << c.entry.toStdString();
}

TEST(RefExcerpt, WhatCountsAsAHeading) {
    struct Case {
        QString line;
        QString key;
        bool heading;
    };
    const Case cases[] = {
        {u"4.1.1 PRINT 文"_s, u"PRINT"_s, true},
        {u" \t4.1.1 print 文 "_s, u"PRINT"_s, true},         // trimmed, letter case ignored
        {u"4.1.1 PRINT 文 ....... 11"_s, u"PRINT"_s, false}, // table of contents
        {u"4.1.1 PRINT 文 .... 11"_s, u"PRINT"_s, true},     // four dots are no leader
        {u"PRINT 4.1.1"_s, u"PRINT"_s, false},
        {u"4.1 PRINT 文"_s, u"PRINT"_s, false},
        {u"4.1.1.2 PRINT 文"_s, u"PRINT"_s, false},
        {u"10 PRINT A"_s, u"PRINT"_s, false},
        {u"4.1.1 LPRINT 文"_s, u"PRINT"_s, true},
        {u"4.1.1 INPUT 文"_s, u"INPUT"_s, true},
        {u"4.1.1 INPUT 文"_s, u"INP"_s, false},
        {u"4.1.1 INP 関数"_s, u"INP"_s, true},
        {u"4.1.1 INP,OUTP"_s, u"INP"_s, true},
        {u"4.1.1 OUTP,INPUT"_s, u"INP"_s, false},
        {u"4.2.3 CHR 関数"_s, u"CH"_s, false},
        {u"4.2.4 CH,SF 文"_s, u"CH"_s, true},
        {u"4.2.4 SF,CH 文"_s, u"CH"_s, true}, // beyond the first 10 characters too
        {u"4.2.4 CH"_s, u"CH"_s, true},
        {u"4.2.4 BRKCH 文"_s, u"CH"_s, false},
        {u"4.2.4 BRKCH 文"_s, u"BRKCH"_s, true},
        {u"10 B = INP(0)"_s, u"INP"_s, false},
    };
    for (const Case& c : cases) {
        // The line sits behind x, so a heading is reported as index 1 and anything else as -1.
        EXPECT_EQ(refExcerptHeading({u"x"_s, c.line}, c.key), c.heading ? 1 : -1)
            << c.line.toStdString() << " / " << c.key.toStdString();
    }
    // Only the first heading that holds the word counts.
    EXPECT_EQ(refExcerptHeading({u"1.1.1 LPRINT"_s, u"1.1.2 PRINT"_s}, u"PRINT"_s), 0);
}

// For INP and CH the key must stand as its own word. A letter or digit right after it, or a letter
// right before it, rules the line out. Blanks, a tab, a comma, ・, ( or a kanji may border it, and
// the number may touch it directly.
TEST(RefExcerpt, InpAndChAreNamedOnlyAsWholeWordsAfterTheNumber) {
    struct Case {
        QStringList manual;
        QString key;
        qsizetype heading;
    };
    const Case cases[] = {
        // INPUT's number is short enough to bring "INP" into the first ten characters.
        {{u"3.10.1 INPUT 文"_s, u"3.10.2 INP 関数"_s}, u"INP"_s, 1},
        {{u"3.10.1 INPUT 文"_s, u"3.10.2 INPUT$ 関数"_s, u"3.12.10 INP"_s}, u"INP"_s, 2},
        {{u"3.1.1 CHR 関数"_s, u"4.2.4 BRKCH,CH 文"_s}, u"CH"_s, 1},
        {{u"4.2.4 CHR$ 関数"_s, u"4.2.5 SF・CH 文"_s}, u"CH"_s, 1},
        {{u"4.3.1 INP2 文"_s, u"4.3.2 INP(ポート)"_s}, u"INP"_s, 1},
        {{u"4.3.2 INP関数"_s}, u"INP"_s, 0},
        {{u"4.3.2\tINP"_s}, u"INP"_s, 0},
        {{u"4.3.2INP"_s}, u"INP"_s, 0},
        {{u"4.1.2 INPUT 文"_s, u"4.1.3 OUTP,INPUT"_s}, u"INP"_s, -1},
        // The number is no part of a word: "10" before "INP" in the title is another matter.
        {{u"4.3.10INPUT"_s}, u"INP"_s, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refExcerptHeading(c.manual, c.key), c.heading)
            << c.manual.join(u" / "_s).toStdString() << " / " << c.key.toStdString();
    }
    // The same two sections, reached by whole word and by full name: Inp skips the INPUT section
    // to reach the INP lines.
    const QStringList manual{u"3.10.1 INPUT 文"_s, u"  INPUT 変数"_s, u"3.10.2 INP 関数"_s,
                             u"  INP(ポート)"_s};
    EXPECT_EQ(refExcerpt(manual, u"Inp"_s), QStringList{u"INP(ポート)"_s});
    EXPECT_EQ(refExcerpt(manual, u"Input"_s), QStringList{u"INPUT 変数"_s});
}

TEST(RefExcerpt, AtMostSixtyLinesFollowTheHeading) {
    struct Case {
        int blanks; // blank lines right after the heading: they count toward the limit
        int text;
        qsizetype shown;
    };
    // Blank and text lines are cut at sixty counted lines together: ten blanks leave room for
    // fifty text lines, and sixty blanks leave room for none.
    const Case cases[] = {{0, 70, 60}, {0, 60, 60}, {0, 59, 59}, {10, 70, 50}, {60, 5, 0}};
    for (const Case& c : cases) {
        QStringList manual{u"1.2.3 PRINT 文"_s};
        for (int i = 0; i < c.blanks; ++i)
            manual << u"  "_s;
        for (int i = 1; i <= c.text; ++i)
            manual << u"行 %1"_s.arg(i);
        const QStringList excerpt = refExcerpt(manual, u"Print"_s);
        ASSERT_EQ(excerpt.size(), c.shown) << c.blanks << '+' << c.text;
        if (c.shown > 0) {
            EXPECT_EQ(excerpt.last(), u"行 %1"_s.arg(c.shown));
        }
    }
}

// holds is true only for a stamp equal in path, size and time to the one given to keep; a change
// in any one of them means the lines must be read again.
TEST(RefLinesCache, HoldsTheLinesOfOneStateOfTheFile) {
    const QDateTime time(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    const RefFileStamp read{u"/m/manual.txt"_s, 100, time};
    RefLinesCache cache;
    EXPECT_FALSE(cache.holds(read));
    EXPECT_FALSE(cache.holds(RefFileStamp{})); // nothing read yet, not even "no file"
    cache.keep(read, {u"1.1.1 PRINT"_s});
    EXPECT_TRUE(cache.holds(read));
    EXPECT_EQ(cache.lines, QStringList{u"1.1.1 PRINT"_s});

    const RefFileStamp changed[] = {
        {u"/m/other.txt"_s, 100, time},
        {u"/m/manual.txt"_s, 101, time},
        {u"/m/manual.txt"_s, 100, time.addSecs(1)},
    };
    for (const RefFileStamp& stamp : changed)
        EXPECT_FALSE(cache.holds(stamp)) << stamp.path.toStdString() << ' ' << stamp.size;
    // clear drops both the lines and the stamp, so no stamp is held afterwards.
    cache.clear();
    EXPECT_FALSE(cache.holds(read));
    EXPECT_TRUE(cache.lines.isEmpty());
}
