/*
 * Exercises the manual's contents and file handling. buildRefContents turns a manual's lines into
 * a contents list and an index of titled rows, which sortRefIndex orders; refHeadingLine finds the
 * line that a row's number leads to, and matchingRefRows filters rows by a search. RefIndexModel
 * shows rows and hands back the row behind one, while refTextLines, isRefFileName and
 * pickRefFileName read and choose the manual file. The last test runs the whole path over the
 * bundled sample: decode its bytes, build the contents, then find each row's heading in the list.
 */
#include <core/manual/reffile.h>
#include <core/manual/refindex.h>
#include <core/manual/refindexmodel.h>
#include <core/text/textfile.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <clocale>
#include <optional>
#include <random>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The bundled sample's name: it matches the manual pattern, but pickRefFileName takes it only when
// no other manual is listed.
const QString kSampleName = u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s;

} // namespace

// Lets gtest print a RefIndexRow in failure messages, with the number quoted so that its trailing
// blanks show.
static void PrintTo(const RefIndexRow& row, std::ostream* os) {
    *os << '{' << row.title.toStdString() << " | '" << row.number.toStdString() << "' | "
        << row.page.toStdString() << '}';
}

// A line that starts with a dotted number is listed flush and trimmed. It gives a row of title,
// number with its following blanks, and page; the page is empty when only dots follow. No row
// comes from a number without a title, nor from 3.3 予約語 with five dots, while 2.1 演算子 with six
// gives one. Other kept lines are indented by two blanks. Date alone or inside other text stays,
// while Date with a date is dropped.
TEST(RefContents, EachLineIsListedAndIndexedByItsKind) {
    struct Case {
        QString line;
        std::optional<QString> listed; // nullopt: dropped
        std::optional<RefIndexRow> row;
    };
    const Case cases[] = {
        {u"3.2.1 PRINT 文 ............ 25"_s, u"3.2.1 PRINT 文 ............ 25"_s,
         RefIndexRow{u"PRINT 文"_s, u"3.2.1 "_s, u"25"_s}},
        // The number text keeps every blank after the number, so the heading is found as written.
        {u"4.1  INPUT 文 ....... 30"_s, u"4.1  INPUT 文 ....... 30"_s,
         RefIndexRow{u"INPUT 文"_s, u"4.1  "_s, u"30"_s}},
        {u" \t2.3.4 ビット演算子 ...... 6\t"_s, u"2.3.4 ビット演算子 ...... 6"_s,
         RefIndexRow{u"ビット演算子"_s, u"2.3.4 "_s, u"6"_s}},
        // Full stops inside the title stay; only the leader run before the page goes.
        {u"1.2 Ver. 1.5 の変更点 ...... 9"_s, u"1.2 Ver. 1.5 の変更点 ...... 9"_s,
         RefIndexRow{u"Ver. 1.5 の変更点"_s, u"1.2 "_s, u"9"_s}},
        {u"2.1 演算子 ......"_s, u"2.1 演算子 ......"_s,
         RefIndexRow{u"演算子"_s, u"2.1 "_s, QString()}},
        {u"3.2 ........ 5"_s, u"3.2 ........ 5"_s, std::nullopt},
        {u"3.3 予約語 ..... 4"_s, u"3.3 予約語 ..... 4"_s, std::nullopt},
        {u"第3章 制御文 ........ 12"_s, u"  第3章 制御文 ........ 12"_s, std::nullopt},
        {u"変数は 32 ビット"_s, u"  変数は 32 ビット"_s, std::nullopt},
        {u"3 概要"_s, u"  3 概要"_s, std::nullopt},
        {u"12"_s, u"  12"_s, std::nullopt},
        {u"3.2.1"_s, u"3.2.1"_s, std::nullopt},
        {u"Date 2023/04/01"_s, std::nullopt, std::nullopt},
        {u"Date"_s, u"  Date"_s, std::nullopt},
        {u"Print Date 2023"_s, u"  Print Date 2023"_s, std::nullopt},
        {u"k7-Devices Dalvo1"_s, u"  k7-Devices Dalvo1"_s, std::nullopt},
        {u"k7-Devices 取扱マニュアル"_s, std::nullopt, std::nullopt},
        {u"株式会社ケイ・セブン k7-devices.example"_s, std::nullopt, std::nullopt},
        {u"株式会社ケイ・セブン Dalvo1 シリーズ"_s, std::nullopt, std::nullopt},
        {u"株式会社ケイ・セブン"_s, u"  株式会社ケイ・セブン"_s, std::nullopt},
        {u"Dalvo1 ソフトウェアリファレンスマニュアル"_s, std::nullopt, std::nullopt},
        {u"Dalvo1 無線モジュール"_s, u"  Dalvo1 無線モジュール"_s, std::nullopt},
        {u"新しい Dalvo1 ソフトウェア"_s, u"  新しい Dalvo1 ソフトウェア"_s, std::nullopt},
        {u" \t "_s, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const RefContents contents = buildRefContents({c.line});
        EXPECT_EQ(contents.list, c.listed ? QStringList{*c.listed} : QStringList());
        EXPECT_EQ(contents.index, c.row ? QList<RefIndexRow>{*c.row} : QList<RefIndexRow>());
    }
}

// Margin lines between two contents lines leave no trace, and the index comes out sorted by title,
// GOTO before PRINT, not in the order read.
TEST(RefContents, PageMarginAfterContentsLineAddsNothing) {
    const RefContents contents = buildRefContents({
        u"3.2.1 PRINT 文 ............ 25"_s,
        u"Dalvo1 ソフトウェアリファレンスマニュアル"_s,
        u"Date 2023/04/01"_s,
        u"3.2.2 GOTO 文 ............. 26"_s,
    });
    EXPECT_EQ(contents.list, (QStringList{u"3.2.1 PRINT 文 ............ 25"_s,
                                          u"3.2.2 GOTO 文 ............. 26"_s}));
    EXPECT_EQ(contents.index, (QList<RefIndexRow>{{u"GOTO 文"_s, u"3.2.2 "_s, u"26"_s},
                                                  {u"PRINT 文"_s, u"3.2.1 "_s, u"25"_s}}));
}

// A second build starts from nothing: none of the three earlier rows reaches the one-row result.
TEST(RefContents, RebuildKeepsNothingOfTheEarlierIndex) {
    const QStringList big{u"1.1 A ...... 1"_s, u"1.2 B ...... 2"_s, u"1.3 C ...... 3"_s};
    ASSERT_EQ(buildRefContents(big).index.size(), 3);
    EXPECT_EQ(buildRefContents({u"2.1 Z ...... 9"_s}).index,
              (QList<RefIndexRow>{{u"Z"_s, u"2.1 "_s, u"9"_s}}));
}

namespace {

// The expected order comes from an exchange sort that swaps any later row whose title is smaller
// by QString's code-unit comparison. Two equal titles are never swapped with each other, but they
// can pass each other through swaps with a third row.
QList<RefIndexRow> exchangeSorted(QList<RefIndexRow> rows) {
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        for (qsizetype j = i + 1; j < rows.size(); ++j) {
            if (rows[i].title > rows[j].title)
                std::swap(rows[i], rows[j]);
        }
    }
    return rows;
}

} // namespace

TEST(RefIndexSort, EqualTitlesEndWhereThePairwiseExchangeLeavesThem) {
    // The later "B" passes the earlier one when "A" is exchanged with the first row.
    QList<RefIndexRow> rows{{u"B"_s, u"1 "_s, {}}, {u"B"_s, u"2 "_s, {}}, {u"A"_s, u"3 "_s, {}}};
    sortRefIndex(rows);
    EXPECT_EQ(rows, (QList<RefIndexRow>{
                        {u"A"_s, u"3 "_s, {}}, {u"B"_s, u"2 "_s, {}}, {u"B"_s, u"1 "_s, {}}}));
}

TEST(RefIndexSort, OrdersByCodeUnitsLikeTheExchange) {
    const QString titles[] = {u"PRINT 文"_s, u"Print"_s, u"print"_s, u"Z"_s,  u"a"_s,
                              u"演算子"_s,   u"ア"_s,    QString(),  u"10"_s, u"9"_s};
    // Ten titles mixing case, kana, kanji, an empty title and digits are drawn with seed 7 into
    // fifty lists of 0 to 39 rows. So the empty list and many equal titles occur, and each list
    // must match the exchange order exactly.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        QList<RefIndexRow> rows;
        const int count = int(random() % 40);
        for (int k = 0; k < count; ++k)
            rows.append({titles[random() % std::size(titles)], QString::number(k), {}});
        const QList<RefIndexRow> expected = exchangeSorted(rows);
        sortRefIndex(rows);
        ASSERT_EQ(rows, expected) << "round " << round;
    }
}

TEST(RefHeading, IsTheFirstNumberedLineWithoutLeaders) {
    const QStringList list{
        u"3.2 ........ 5"_s,         u"3.2.1 PRINT 文 ............ 25"_s,
        u"  本文 3.2.1 PRINT"_s,     u"3.2.1 PRINT 文の例 ..."_s,
        u"3.2.10 TXD 文"_s,          u"3.2.1 PRINT 文"_s,
        u"3.2.1 PRINT 文（続き）"_s,
    };
    EXPECT_EQ(refHeadingLine(list, u"3.2.1 "_s), 5);
    EXPECT_EQ(refHeadingLine(list, u"3.2.1"_s), 4);
    EXPECT_EQ(refHeadingLine(list, u"3.2 "_s), -1);
    EXPECT_EQ(refHeadingLine(list, QString()), -1);
}

// The search is trimmed and upper-cased, then looked for in each title as written. So print
// matches PRINT 文 and LPRINT 文 but not Print の書式, and a blank or empty search keeps every row in
// order.
TEST(RefIndexSearch, NarrowsByUpperCasedTitleContainment) {
    const QList<RefIndexRow> rows{{u"PRINT 文"_s, u"4.1.1 "_s, u"12"_s},
                                  {u"LPRINT 文"_s, u"4.1.4 "_s, u"13"_s},
                                  {u"比較演算子"_s, u"2.3.2 "_s, u"6"_s},
                                  {u"Print の書式"_s, u"4.1.2 "_s, u"12"_s}};
    struct Case {
        QString search;
        QList<qsizetype> rows;
    };
    const Case cases[] = {
        {u"print"_s, {0, 1}},
        {u" Print\t"_s, {0, 1}},
        {u"演算子"_s, {2}},
        {u"の"_s, {3}},
        {u"  "_s, {0, 1, 2, 3}},
        {QString(), {0, 1, 2, 3}},
        {u"goto"_s, {}},
        // Only ASCII letters are upper-cased: a full-width word stays as typed.
        {u"ｐｒｉｎｔ"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        QList<RefIndexRow> expected;
        for (const qsizetype i : c.rows)
            expected.append(rows[i]);
        EXPECT_EQ(matchingRefRows(rows, c.search), expected);
    }
}

// A click asks the model for the entry behind a row; with nothing found the one empty row leads
// nowhere, and a row beyond the entries (a stale current row) reads as empty rather than crashing.
TEST(RefIndexModel, ShowsTitlesAndHandsBackTheEntryBehindARow) {
    RefIndexModel model;
    model.showEntries({{u"PRINT 文"_s, u"3.2.1 "_s, u"25"_s}, {u"GOTO 文"_s, u"3.4 "_s, u"30"_s}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), u"GOTO 文"_s);
    EXPECT_EQ(model.entryAt(0).number, u"3.2.1 "_s);
    EXPECT_EQ(model.entryAt(2), RefIndexRow{});

    model.showEntries({});
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.entryAt(0).number.isEmpty());
}

// CRLF, LF and a lone CR each end a line, and without a byte order mark the bytes are read as
// UTF-8. Empty input gives no lines, not one empty line.
TEST(RefFile, LinesAreUtf8UnlessAByteOrderMarkSaysOtherwise) {
    const QString text = u"3.2.1 PRINT 文\r\n本文\n12\r最後"_s;
    const QStringList lines{u"3.2.1 PRINT 文"_s, u"本文"_s, u"12"_s, u"最後"_s};
    EXPECT_EQ(refTextLines(text.toUtf8()), lines);
    EXPECT_EQ(refTextLines(byteOrderMark(TextEncoding::Utf8) + text.toUtf8()), lines);
    EXPECT_EQ(refTextLines(byteOrderMark(TextEncoding::Utf16LE) +
                           encodeText(text, TextEncoding::Utf16LE)),
              lines);
    EXPECT_EQ(refTextLines(byteOrderMark(TextEncoding::Utf16BE) +
                           encodeText(text, TextEncoding::Utf16BE)),
              lines);
    EXPECT_TRUE(refTextLines(QByteArray()).isEmpty());
}

// Dalvo may carry a digit or not, the part before .txt may be empty but its underscore must be
// there, Dalvo and .txt match in any case, and nothing may come before or after the name.
TEST(RefFile, NamesMatchTheManualWildcard) {
    struct Case {
        QString name;
        bool matches;
    };
    const Case cases[] = {
        {u"Dalvo1_ソフトウェアリファレンスマニュアル_1.9.txt"_s, true},
        {u"Dalvo_ソフトウェアリファレンスマニュアル_.txt"_s, true},
        {u"dalvo1_ソフトウェアリファレンスマニュアル_1.9.TXT"_s, true},
        {kSampleName, true},
        {u"Dalvo1_ソフトウェアリファレンスマニュアル_1.9.pdf"_s, false},
        {u"Dalvo1_ソフトウェアリファレンスマニュアル.txt"_s, false},
        {u"Dalvo1_ハードウェアリファレンスマニュアル_1.9.txt"_s, false},
        {u"旧Dalvo1_ソフトウェアリファレンスマニュアル_1.9.txt"_s, false},
        {u"Dalvo1_ソフトウェアリファレンスマニュアル_1.9.txt.bak"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRefFileName(c.name), c.matches) << c.name.toStdString();
}

namespace {

// The process's locale, the C library's and Qt's default alike, for as long as it lives. A locale
// the system lacks leaves the C library's as it was; Qt takes the name all the same.
class ProcessLocale {
public:
    // Both members are set before the body changes anything. savedQt_, declared first, copies Qt's
    // default locale, and savedC_ copies the C library's locale name at once, because a later
    // setlocale call may overwrite the string that name points to.
    explicit ProcessLocale(const char* name)
        : savedC_(std::setlocale(LC_ALL, nullptr)) {
        std::setlocale(LC_ALL, name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    // Puts back both saved locales, so each locale in the loop and every later test start from the
    // state that was there before.
    ~ProcessLocale() {
        std::setlocale(LC_ALL, savedC_.c_str());
        QLocale::setDefault(savedQt_);
    }
    // Each object holds one saved state, and a copy would restore it a second time.
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    QLocale savedQt_;
    std::string savedC_;
};

// A manual's file name with part as its version text.
QString manualNamed(const QString& part) {
    return u"Dalvo1_ソフトウェアリファレンスマニュアル_"_s + part + u".txt"_s;
}

} // namespace

// Under every locale, the pick is the last name in Japanese text order. 1.9 beats 1.10 because 9
// follows 1, and 10 beats 1_x although _ has the higher code unit. Each listing is also tried
// reversed, so the pick cannot depend on the order in which the folder lists its files.
TEST(RefFile, PicksTheLastCandidateInJapaneseTextOrderUnderAnyLocale) {
    struct Case {
        const char* name;
        QStringList fileNames;
        QString picked;
    };
    const Case cases[] = {
        {"versions are text, not numbers",
         {manualNamed(u"1.9"_s), manualNamed(u"1.10"_s)},
         manualNamed(u"1.9"_s)},
        {"punctuation before digits, not by code unit",
         {manualNamed(u"1_x"_s), manualNamed(u"10"_s)},
         manualNamed(u"10"_s)},
        {"letter case ignored", {manualNamed(u"B"_s), manualNamed(u"a"_s)}, manualNamed(u"B"_s)},
        {"equal but for case: the same one whatever the listing's order",
         {manualNamed(u"A"_s), manualNamed(u"a"_s)},
         manualNamed(u"a"_s)},
        {"other files are no candidates",
         {u"zz.txt"_s, manualNamed(u"1.9"_s), u"Dalvo1_zz.txt"_s},
         manualNamed(u"1.9"_s)},
        // Our own sample gives way to any manual that is really there.
        {"sample and a version", {kSampleName, manualNamed(u"1.10"_s)}, manualNamed(u"1.10"_s)},
        {"sample and a named one", {kSampleName, manualNamed(u"Ver2"_s)}, manualNamed(u"Ver2"_s)},
        {"sample alone", {kSampleName, u"readme.txt"_s}, kSampleName},
        {"no candidate", {u"readme.txt"_s}, QString()},
        {"empty folder", {}, QString()},
    };
    for (const char* locale : {"C", "C.UTF-8", "POSIX", "en_US.UTF-8", "ja_JP.UTF-8"}) {
        // Set for one pass over the cases and restored before the next locale is set.
        const ProcessLocale processLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.name);
            QStringList reversed(c.fileNames.rbegin(), c.fileNames.rend());
            EXPECT_EQ(pickRefFileName(c.fileNames).toStdString(), c.picked.toStdString());
            EXPECT_EQ(pickRefFileName(reversed).toStdString(), c.picked.toStdString());
        }
    }
}

TEST(RefSample, EveryEntryLeadsToItsHeading) {
    QFile file(QStringLiteral(VESSIK_DATA_DIR "/") + kSampleName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const RefContents contents = buildRefContents(refTextLines(file.readAll()));
    // At least forty rows, so that an empty or misread file cannot pass the loop below by having
    // nothing to check.
    ASSERT_GE(contents.index.size(), 40);
    for (const RefIndexRow& row : contents.index) {
        SCOPED_TRACE(row.number.toStdString() + row.title.toStdString());
        const qsizetype heading = refHeadingLine(contents.list, row.number);
        ASSERT_GE(heading, 0);
        // Number and title joined must give the heading line exactly, which works only because the
        // number keeps its blanks.
        EXPECT_EQ(contents.list[heading], row.number + row.title);
        EXPECT_FALSE(row.page.isEmpty());
    }
    for (const QString& item : contents.list) {
        EXPECT_FALSE(item.contains(u"k7-"_s) || item.startsWith(u"  Date"_s)) << item.toStdString();
    }
    EXPECT_EQ(matchingRefRows(contents.index, u"print"_s).size(), 1);
}
