/*
 * Tests the comparison of a program sent from the editor with the module's listing of it. The
 * listed bytes first become console lines through the same ReceiveAssembler the receive path uses.
 * firstReadbackDifference or readbackDifferences then compares those lines with the editor lines
 * under the given TransferChoices. The cases show that lines are matched by line number, that the
 * last duplicate number wins and that unnumbered lines are ignored. readbackReport turns the
 * differences into console lines, listing some and counting the rest.
 */
#include <core/device/readback.h>

#include <core/device/receiveassembler.h>

#include <utf8text.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The console lines the receive path makes of the bytes the module lists.
QStringList consoleLines(const QByteArray& bytes) {
    // The clock is a constant null time. feed consumes part of the bytes per call and may yield
    // one line, so the loop runs until every byte is used. Bytes after the last line end would
    // stay pending and never appear.
    ReceiveAssembler assembler([] { return QDateTime(); });
    QStringList lines;
    for (qsizetype at = 0; at < bytes.size();) {
        std::optional<ReceivedLine> line;
        at += assembler.feed(bytes.constData() + at, bytes.size() - at, &line);
        if (line)
            lines << line->text;
    }
    return lines;
}

// "OK", or "kind number @editor line | sent | module".
std::string shown(const std::optional<ReadbackDifference>& difference) {
    // kinds is indexed by the enum's integer value, so its order must match that of
    // ReadbackDifferenceKind.
    if (!difference)
        return "OK";
    static const char* const kinds[] = {"missing", "changed", "extra"};
    // A line the module holds but the editor never sent has no editor line and shows as "-".
    const QString editorLine =
        difference->editorLine ? QString::number(*difference->editorLine) : u"-"_s;
    return u"%1 %2 @%3 | %4 | %5"_s.arg(QString::fromLatin1(kinds[int(difference->kind)]))
        .arg(difference->lineNumber)
        .arg(editorLine, difference->sent, difference->module)
        .toStdString();
}

// expected is the shown() form of the first difference; only the comment and UTF-8 cases set
// choices.
struct Case {
    std::string name;
    QStringList editor;
    QByteArray listed; // the module's bytes between the echo of LIST and its marker
    std::string expected;
    TransferChoices choices = {};
};

// Names the parameter by its case name alone in gtest output.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The editor index after @ is zero-based. With repeated numbers it points at the last editor line
// holding that number. Differences come in ascending line-number order, not editor order.
const Case kCases[] = {
    {"EqualPrograms", {u"10 A=1"_s, u"20 PRINT A"_s}, "10 A=1\r\n20 PRINT A\r\n", "OK"},
    {"NothingSentNothingHeld", {u""_s, u"' note"_s}, "", "OK"},
    {"LineTheModuleDropped",
     {u"10 A=1"_s, u"20 B=2"_s, u"30 C=3"_s},
     "10 A=1\r\n30 C=3\r\n",
     "missing 20 @1 | 20 B=2 | "},
    {"EmptyListing", {u"10 A=1"_s}, "", "missing 10 @0 | 10 A=1 | "},
    {"LineChanged",
     {u"10 A=1"_s, u"20 PRINT \"AB\""_s},
     "10 A=1\r\n20 PRINT \"A\"\r\n",
     "changed 20 @1 | 20 PRINT \"AB\" | 20 PRINT \"A\""},
    {"ModuleHoldsMoreThanWasSent",
     {u"10 A=1"_s},
     "10 A=1\r\n15 GOTO 10\r\n",
     "extra 15 @- |  | 15 GOTO 10"},
    {"LetterCaseIsKeptSoItDiffers",
     {u"10 print a"_s},
     "10 PRINT A\r\n",
     "changed 10 @0 | 10 print a | 10 PRINT A"},
    {"NumberBlanksAndLineEndsAsTheModuleStoresThem",
     {u"  010 \t PRINT A  "_s, u"20PRINT B"_s, u"PRINT 3"_s, u""_s},
     "10 PRINT A\r\n20 PRINT B  \r\n",
     "OK"},
    {"JapaneseInTheCodePageAndCommentsInUtf8",
     {u"10 PRINT \"受信\""_s, u"20 A=1 ' 値を保存"_s, u"30 PRINT \"あ\" ' 表示"_s,
      u"40 ' 見出し"_s},
     "10 PRINT \"\x8e\xf3\x90\x4d\"\r\n20 A=1 ' "
     "\xe5\x80\xa4\xe3\x82\x92\xe4\xbf\x9d\xe5\xad\x98\r\n"
     "30 PRINT \"\xe3\x81\x82\" ' \xe8\xa1\xa8\xe7\xa4\xba\r\n40 ' \xe8\xa6\x8b\xe5\x87\xba\xe3\x81"
     "\x97\r\n",
     "OK"},
    {"JapaneseCommentChangedOnTheModule",
     {u"20 A=1 ' 値"_s},
     "20 A=1 ' \xe5\x80\xa5\r\n",
     "changed 20 @0 | 20 A=1 ' 値 | 20 A=1 ' 倥"},
    {"ACharacterTheCodePageLacksWentOutAsAQuestionMark",
     {u"10 PRINT \"😀\""_s},
     "10 PRINT \"?\"\r\n",
     "OK"},
    {"TheLastOfDuplicateNumbersWins",
     {u"10 A=1"_s, u"20 B=2"_s, u"10 A=9"_s},
     "10 A=9\r\n20 B=2\r\n",
     "OK"},
    {"DuplicateNumbersTheModuleKeptTheEarlierOne",
     {u"10 A=1"_s, u"20 B=2"_s, u"10 A=9"_s},
     "10 A=1\r\n20 B=2\r\n",
     "changed 10 @2 | 10 A=9 | 10 A=1"},
    {"ANumberAloneDeletesItsLine", {u"10 A=1"_s, u"20 B=2"_s, u"20"_s}, "10 A=1\r\n", "OK"},
    {"FirstDifferenceByLineNumberNotByEditorOrder",
     {u"30 C=3"_s, u"10 A=1"_s},
     "",
     "missing 10 @1 | 10 A=1 | "},
    {"CommentsLeftOut",
     {u"10 A=1 ' 値"_s, u"20 ' 見出し"_s},
     "10 A=1\r\n",
     "OK",
     {.leaveCommentsOut = true}},
    {"CommentsSent", {u"10 A=1 ' c"_s}, "10 A=1\r\n", "changed 10 @0 | 10 A=1 ' c | 10 A=1"},
    // Every line in UTF-8: the strings come back as they went, whatever the code page lacks.
    {"EveryLineInUtf8",
     {u"10 PRINT \"受信😀\""_s},
     "10 PRINT \"\xe5\x8f\x97\xe4\xbf\xa1\xf0\x9f\x98\x80\"\r\n",
     "OK",
     {.allInUtf8 = true}},
};

class ReadbackTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadbackTest, FirstDifference) {
    const Case& c = GetParam();
    EXPECT_EQ(shown(firstReadbackDifference(c.editor, consoleLines(c.listed), c.choices)),
              c.expected);
}

// Case names become test names, so each must stay a valid gtest name without spaces.
INSTANTIATE_TEST_SUITE_P(Programs, ReadbackTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return testCase.param.name; });

// No difference gives a single line. Each difference gives three lines: a heading with the line
// number, then the sent and module texts, with a placeholder where one is absent.
TEST(ReadbackReport, ConsoleLines) {
    EXPECT_EQ(utf8(readbackReport(std::nullopt)), utf8(QStringList{u"照合 OK"_s}));
    struct Report {
        ReadbackDifference difference;
        QStringList lines;
    };
    const Report reports[] = {
        {{ReadbackDifferenceKind::Changed, 120, 4, u"120 A=1"_s, u"120 A=2"_s},
         {u"照合 NG: 行 120 が違います"_s, u"送信: 120 A=1"_s, u"本体: 120 A=2"_s}},
        {{ReadbackDifferenceKind::MissingOnModule, 30, 2, u"30 ' 値"_s, QString()},
         {u"照合 NG: 行 30 が本体にありません"_s, u"送信: 30 ' 値"_s, u"本体: (なし)"_s}},
        {{ReadbackDifferenceKind::ExtraOnModule, 40, std::nullopt, QString(), u"40 END"_s},
         {u"照合 NG: 行 40 は送信していません"_s, u"送信: (なし)"_s, u"本体: 40 END"_s}},
    };
    for (const Report& r : reports)
        EXPECT_EQ(utf8(readbackReport(r.difference)), utf8(r.lines));
}

// Every line that differs is found, in line number order; the report lists those given and
// counts the rest, each listed line leading to its program line.
TEST(ReadbackReport, EveryDifferenceUpToTheLimit) {
    QStringList sent;
    QByteArray listed;
    for (int n = 1; n <= 30; ++n) {
        sent << u"%1 PRINT \"値\";%1"_s.arg(n * 10);
        if (n != 3)
            listed += QByteArray::number(n * 10) +
                      (n % 5 == 0 ? " PRINT 0" : " PRINT \"\x92\x6c\";") +
                      (n % 5 == 0 ? QByteArray() : QByteArray::number(n * 10)) + "\r\n";
    }
    const QList<ReadbackDifference> differences = readbackDifferences(sent, consoleLines(listed));
    // Exactly seven differences also shows that every other listed line matches what was sent.
    ASSERT_EQ(differences.size(), 7);
    EXPECT_EQ(differences[0].kind, ReadbackDifferenceKind::MissingOnModule);
    EXPECT_EQ(differences[0].lineNumber, 30);
    EXPECT_EQ(differences[1].lineNumber, 50);
    EXPECT_EQ(differences[1].editorLine, 4);
    // The fourth argument caps how many differences are collected; the choices are left at their
    // defaults.
    EXPECT_EQ(readbackDifferences(sent, consoleLines(listed), {}, 2).size(), 2);

    // Given the first two of 7 differences, the report lists those two and counts the remaining 5
    // on a final line.
    const QStringList report = readbackReport(differences.mid(0, 2), differences.size());
    EXPECT_EQ(utf8(report),
              utf8(QStringList{u"照合 NG: 行 30 が本体にありません"_s,
                               u"送信: 30 PRINT \"値\";30"_s, u"本体: (なし)"_s,
                               u"照合 NG: 行 50 が違います"_s, u"送信: 50 PRINT \"値\";50"_s,
                               u"本体: 50 PRINT 0"_s, u"照合 NG: ほか 5 行が違います"_s}));
}

} // namespace
