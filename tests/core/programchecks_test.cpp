/*
 * Checks checkProgram, which scans the editor's BASIC lines before a transfer. It reports
 * duplicate line numbers, numbers out of order, jump targets no line holds, lines longer than the
 * module takes, characters Shift JIS cannot carry, and text sent in UTF-8 because its line has a
 * comment. Two options change how comments and encodings are counted. Expected findings are
 * compared as readable strings built by shown. asksBeforeSending and utf8TextNote decide which
 * findings need an answer and how the UTF-8 notes are summed up.
 */
#include <core/basic/programchecks.h>

#include <core/device/transfertexts.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A finding as one readable line: "editor line #number kind: message".
std::vector<std::string> shown(const QList<ProgramFinding>& findings) {
    // Indexed by the finding's kind, so these names must follow the order of that enumeration.
    static const char* const kinds[] = {"duplicate", "order", "target", "long", "chars", "utf8"};
    std::vector<std::string> lines;
    for (const ProgramFinding& f : findings) {
        // A finding without a line number shows "-" in its place.
        const QString number = f.lineNumber ? QString::number(*f.lineNumber) : u"-"_s;
        lines.push_back(u"%1 #%2 "_s.arg(f.editorLine).arg(number).toStdString() +
                        kinds[int(f.kind)] + ": " + f.message.toStdString());
    }
    return lines;
}

// leaveCommentsOut and allInUtf8 pass straight into checkProgram's options, and both default to
// off.
struct Case {
    std::string name;
    QStringList lines;
    std::vector<std::string> findings;
    bool leaveCommentsOut = false;
    bool allInUtf8 = false;
};

// "N PRINT \"…\"" padded with ASCII to the given number of bytes as sent.
QString lineOfBytes(int number, qsizetype bytes) {
    const QString head = QString::number(number) + u" PRINT \""_s;
    return head + QString(bytes - head.size() - 1, u'x') + u'"';
}

// Each of these counts two bytes in the code page: "10 PRINT \"" is 10 bytes, plus 244, plus the
// closing quote makes 255.
const QString kFullWidth122 = QString(122, u'あ');

// Each finding begins with its zero-based editor line. A line of kModuleLineBytes passes, and one
// byte more fails. A comment line goes in UTF-8 at three bytes per character, so "30 '" plus 84
// characters is 4 + 252 = 256 bytes. A reused number counts as a duplicate and, when it is lower
// than the line before, also as out of order.
const Case kCases[] = {
    {"CleanProgramWithJapaneseCommentsListsAndBlankLines",
     {u"' 初期設定"_s, u"10 ' センサー読み取り"_s, u"20 FOR I=0 TO 9"_s,
      u"30 IF ADC(0)>100 THEN 60 ELSE GOSUB 90"_s, u""_s, u"40 ON I GOTO 10,20 , 30"_s,
      u"50 NEXT I : RESTORE 100"_s, u"60 PRINT \"受信強度=\";RSSI"_s, u"65 PRINT RSSI ' 値を表示"_s,
      u"70 "_s, u"90 RETURN"_s, u"100 DATA 1,2"_s},
     {}},
    {"EmptyEditor", {}, {}},
    {"DuplicateNumber",
     {u"10 A=1"_s, u"20 B=1"_s, u"20 C=1"_s},
     {"2 #20 duplicate: 行番号 20 が重複しています"}},
    {"LeadingZerosNameTheSameLine",
     {u"010 A=1"_s, u"  10 B=1"_s},
     {"1 #10 duplicate: 行番号 10 が重複しています"}},
    {"NumberBelowTheOneBefore",
     {u"100 A=1"_s, u"110 A=2"_s, u"105 A=3"_s, u"120 A=4"_s},
     {"2 #105 order: 行番号の順序が逆です (110 の後に 105)"}},
    {"UnnumberedLinesBetweenDoNotCount",
     {u"100 A=1"_s, u"' note"_s, u""_s, u"PRINT A"_s, u"110 A=2"_s},
     {}},
    {"EachJumpWordToAMissingLine",
     {u"10 GOTO 500"_s, u"20 gosub 600"_s, u"30 RESTORE 700"_s, u"40 IF A THEN 800 ELSE 900"_s},
     {"0 #10 target: GOTO 500 の飛び先がありません", "1 #20 target: GOSUB 600 の飛び先がありません",
      "2 #30 target: RESTORE 700 の飛び先がありません",
      "3 #40 target: THEN 800 の飛び先がありません",
      "3 #40 target: ELSE 900 の飛び先がありません"}},
    {"EachTargetOfAList",
     {u"10 ON X GOTO 10,500, 20 ,600"_s, u"20 ON X GOSUB 10,700:GOTO 800"_s},
     {"0 #10 target: GOTO 500 の飛び先がありません", "0 #10 target: GOTO 600 の飛び先がありません",
      "1 #20 target: GOSUB 700 の飛び先がありません",
      "1 #20 target: GOTO 800 の飛び先がありません"}},
    {"NumberRunIntoTheWord",
     {u"10 GOTO500"_s, u"20 ON X GOSUB10,600"_s, u"30 IF A THEN700"_s},
     {"0 #10 target: GOTO 500 の飛び先がありません", "1 #20 target: GOSUB 600 の飛び先がありません",
      "2 #30 target: THEN 700 の飛び先がありません"}},
    {"ComputedTargetsAreNotChecked",
     {u"10 GOTO A*10"_s, u"20 GOTO 100+A"_s, u"30 GOSUB (A)"_s, u"40 GOTO 5 00"_s,
      u"50 ON X GOTO 10,A,20"_s, u"60 IF A THEN PRINT 999"_s, u"70 GOTOX"_s},
     {}},
    {"KeywordsInsideStringsAndComments",
     {u"10 PRINT \"GOTO 999\""_s, u"20 A=1 ' GOSUB 999"_s, u"30 ' THEN 999"_s, u"' GOTO 999"_s},
     {}},
    {"ALaterLineReplacesTheTargetANumberAloneDeletesIt",
     {u"10 GOTO 100"_s, u"20 GOTO 200"_s, u"100 A=1"_s, u"200 A=1"_s, u"100 B=2"_s, u"200"_s},
     {"1 #20 target: GOTO 200 の飛び先がありません",
      "4 #100 duplicate: 行番号 100 が重複しています",
      "4 #100 order: 行番号の順序が逆です (200 の後に 100)",
      "5 #200 duplicate: 行番号 200 が重複しています"}},
    {"LineAtTheModulesLimitAndOneByteOver",
     {lineOfBytes(10, kModuleLineBytes), lineOfBytes(20, kModuleLineBytes + 1)},
     {"1 #20 long: 行が長すぎます (256 バイト、最大 255)"}},
    {"LengthInTheCodePageOrInUTF8WithAComment",
     {u"10 PRINT \""_s + kFullWidth122 + u'"', u"20 PRINT \""_s + kFullWidth122 + u"あ\""_s,
      u"30 '"_s + QString(84, u'あ'), u"40 '"_s + QString(83, u'あ')},
     {"1 #20 long: 行が長すぎます (257 バイト、最大 255)",
      "2 #30 long: 行が長すぎます (256 バイト、最大 255)"}},
    {"CharactersTheCodePageLacksOutsideComments",
     {u"10 PRINT \"😀한😀\""_s, u"20 PRINT 1 ' 😀 한"_s, u"PRINT \"①～\""_s},
     {"0 #10 chars: シフトJISで送れない文字があります: 「😀」「한」"}},
    {"SeveralFaultsAtOnceInEditorOrder",
     {u"10 GOTO 900"_s, u"20 A=1"_s, u"20 B=1"_s, u"15 PRINT \"😀\""_s, lineOfBytes(30, 300)},
     {"0 #10 target: GOTO 900 の飛び先がありません", "2 #20 duplicate: 行番号 20 が重複しています",
      "3 #15 order: 行番号の順序が逆です (20 の後に 15)",
      "3 #15 chars: シフトJISで送れない文字があります: 「😀」",
      "4 #30 long: 行が長すぎます (300 バイト、最大 255)"}},
    // The comment takes the whole line into UTF-8, strings before it included.
    {"TextBeforeACommentGoesInUtf8",
     {u"10 PRINT \"受信\" ' 表示"_s, u"20 PRINT \"it's 受\""_s, u"30 PRINT \"受\""_s,
      u"40 PRINT \"A\" ' 表示"_s},
     {"0 #10 utf8: コメント付きの行のため、コメント前の文字も UTF-8 で送られます",
      "1 #20 utf8: コメント付きの行のため、コメント前の文字も UTF-8 で送られます"}},
    // Comments left out: the UTF-8 line goes in the code page and a comment line deletes.
    {"CommentsLeftOut",
     {u"10 ' 見出し"_s, u"20 GOTO 10 ' 戻る 😀"_s, u"30 PRINT \"😀\" ' 絵文字"_s},
     {"1 #20 target: GOTO 10 の飛び先がありません",
      "2 #30 chars: シフトJISで送れない文字があります: 「😀」"},
     true},
    // Every line in UTF-8: nothing is lost and no string changes its encoding with its line;
    // the length counts the UTF-8 bytes.
    {"EveryLineInUtf8",
     {u"10 PRINT \"受信\" ' 表示"_s, u"20 PRINT \"😀한\""_s,
      u"30 PRINT \""_s + QString(84, u'あ') + u'"'},
     {"2 #30 long: 行が長すぎます (263 バイト、最大 255)"},
     false,
     true},
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Each Case in kCases becomes one instance of the test below.
class ProgramChecksTest : public ::testing::TestWithParam<Case> {};

// The options come from the case, so each case runs with its own comment and encoding settings.
TEST_P(ProgramChecksTest, FindsWhatTheModuleWouldTripOver) {
    EXPECT_EQ(shown(checkProgram(GetParam().lines, {.leaveCommentsOut = GetParam().leaveCommentsOut,
                                                    .allInUtf8 = GetParam().allInUtf8})),
              GetParam().findings);
}

// Each instance is named after Case::name, so those names must be valid, unique test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramChecksTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return testCase.param.name; });

// Text that goes in UTF-8 for its line's comment asks nothing: it is one note for the transfer,
// naming the first such row and how many more there are. Every other finding asks.
TEST(ProgramChecksNote, Utf8TextIsANoteNotAQuestion) {
    // Every fourth of the sixty lines has a string and a comment, which gives 15 UTF-8 findings,
    // and none of them asks. The note names the first such row counting from one (index 3 shows as
    // "4") and counts the other 14. With allInUtf8 set there are no such findings, so the note is
    // empty. A missing target and an emoji both ask.
    QStringList sixty;
    for (int n = 1; n <= 60; ++n)
        sixty << (n % 4 == 0 ? u"%1 PRINT \"値=\";I*10 ' 十倍"_s : u"%1 PRINT I"_s).arg(n * 10);
    const QList<ProgramFinding> findings = checkProgram(sixty);
    EXPECT_EQ(findings.size(), 15);
    EXPECT_TRUE(std::none_of(findings.begin(), findings.end(), asksBeforeSending));
    EXPECT_EQ(utf8TextNote(findings).toStdString(),
              "4 行目ほか 14 行: コメント付きの行の文字列は UTF-8 で送られます");
    EXPECT_EQ(utf8TextNote(checkProgram({u"10 PRINT \"値\" ' 値"_s})).toStdString(),
              "1 行目: コメント付きの行の文字列は UTF-8 で送られます");
    EXPECT_TRUE(utf8TextNote(checkProgram(sixty, {.allInUtf8 = true})).isEmpty());
    const QList<ProgramFinding> others = checkProgram({u"10 GOTO 90"_s, u"20 PRINT \"😀\""_s});
    EXPECT_TRUE(std::all_of(others.begin(), others.end(), asksBeforeSending));
    EXPECT_TRUE(utf8TextNote(others).isEmpty());
}

} // namespace
