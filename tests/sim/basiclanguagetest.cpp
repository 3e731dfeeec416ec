// The language of the manual as the simulated module runs it: blocks, loops, PRINT's forms,
// INPUT and INKEY, typed lines that wait, STOP and the stacks' depths.
#include "simulatorhost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Converts the module's bytes to a std::string so that EXPECT_EQ compares them and, on failure,
// prints them as text.
std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

// All the work is done in StoredProgramTest; this subclass only gives the parameterized suite its
// own name.
class BasicLanguageTest : public StoredProgramTest {};

// The test body takes no arguments: the program it checks and the output it expects come from the
// current kPrograms entry.
TEST_P(BasicLanguageTest, RunsAsTheManualSays) {
    expectPrinted();
}

const StoredProgram kPrograms[] = {
    {"ContinueAndExitInFor",
     {"10 FOR I=1 TO 6", "20 IF I=2 THEN CONTINUE", "30 IF I=5 THEN EXIT", "40 PRINT I;",
      "50 NEXT I", "60 PRINT \"/\";I"},
     "134/5\r\n>"},
    {"DoLoopWithExit",
     {"10 DO", "20 A=A+1", "30 IF A>3 THEN EXIT", "40 LOOP", "50 PRINT A"},
     "4\r\n>"},
    {"WhileLoop", {"10 WHILE A<3", "20 A=A+1:PRINT A;", "30 LOOP", "40 PRINT"}, "123\r\n>"},
    {"WhileFalseFromTheStart",
     {"10 WHILE 0", "20 PRINT \"never\"", "30 DO", "40 LOOP", "50 LOOP", "60 PRINT \"after\""},
     "after\r\n>"},
    {"ContinueInWhile",
     {"10 WHILE A<5", "20 A=A+1", "30 IF A%2 THEN CONTINUE", "40 PRINT A;", "50 LOOP", "60 PRINT"},
     "24\r\n>"},
    {"ExitLeavesTheInnermostLoop",
     {"10 FOR I=1 TO 2", "20 DO", "30 EXIT", "40 LOOP", "50 PRINT I;", "60 NEXT", "70 PRINT"},
     "12\r\n>"},
    {"LoopsOnOneLine",
     {"10 FOR I=1 TO 3:J=0:DO:J=J+1:IF J=I THEN EXIT", "15 LOOP:PRINT J;:NEXT"},
     "123\r\n>"},
    {"BlockIfElseIfElse",
     {"10 FOR A=1 TO 3", "20 IF A=1 THEN", "30 PRINT \"one\";", "40 ELSEIF A=2 THEN",
      "50 PRINT \"two\";", "60 ELSE", "70 PRINT \"many\";", "80 ENDIF", "90 NEXT", "100 PRINT"},
     "onetwomany\r\n>"},
    {"NestedBlocksAndSingleLineIfsInside",
     {"10 A=2:B=1", "20 IF A=2 THEN ' outer", "30 IF B=0 THEN", "40 PRINT \"x\"", "50 ELSE",
      "60 IF B=1 THEN PRINT \"b1\" ELSE PRINT \"b?\"", "70 ENDIF", "80 ELSE", "90 PRINT \"y\"",
      "100 ENDIF", "110 PRINT \"end\""},
     "b1\r\nend\r\n>"},
    // THEN belongs to every IF: one without it is no block, whether run or passed over.
    {"IfWithoutThenFailsWhereItRuns",
     {"10 IF 1 THEN", "20 IF 1", "30 PRINT \"inner\"", "40 ENDIF", "50 ENDIF"},
     "Syntax error in 20\r\n>"},
    {"IfWithoutThenPassedOverOpensNoBlock",
     {"10 IF 0 THEN", "20 IF 1", "30 ENDIF", "40 PRINT \"after\"", "50 ENDIF"},
     "after\r\n>"},
    {"SingleLineIfJumpsAndRunsItsElse",
     {"10 IF 0 THEN PRINT 1 ELSE 30", "20 PRINT \"skipped\"", "30 IF 1 THEN PRINT 2 ELSE PRINT 3"},
     "2\r\n>"},
    {"NameEndingInElseIsNoElse",
     {"10 IF 0 THEN XELSE=1", "20 IF 1 THEN XELSE=XELSE+2 ELSE XELSE=9", "30 PRINT XELSE"},
     "2\r\n>"},
    {"GosubInAThenPartSkipsTheElse",
     {"10 IF 1 THEN GOSUB 100 ELSE PRINT \"else\"", "20 PRINT \"back\"", "30 END",
      "100 PRINT \"sub\"", "110 RETURN"},
     "sub\r\nback\r\n>"},
    {"PrintForms",
     {"10 PRINT \"AB\",\"C\";", "20 PRINT HEX$(255);\" \";HEX$(-1)", "30 PRINT 1,", "40 PRINT 2",
      "50 PRINT HEX$(SN())"},
     "AB      CFF FFFFFFFF\r\n1       2\r\n123\r\n>"},
    {"StringIntoTheArray",
     {"10 @(3)=\"AB\"", "20 PRINT @(3);\",\";@(4);\",\";@(5)"},
     "65,66,0\r\n>"},
    {"VersionAndSerialNumber", {"10 PRINT VER();\" \";SN();\" \";SN"}, "100 291 D1-000123\r\n>"},
    {"LineNumbersUpTo65535", {"65535 PRINT \"last\"", "1 GOTO 65535"}, "last\r\n>"},
    {"CallsSixteenDeep",
     {"10 GOSUB 100", "20 PRINT D", "30 END", "100 D=D+1", "110 IF D<16 THEN GOSUB 100",
      "120 RETURN"},
     "16\r\n>"},
    {"CallsSeventeenDeepRunOutOfMemory",
     {"100 D=D+1", "110 IF D<18 THEN GOSUB 100", "120 RETURN"},
     "Out of memory in 110\r\n>"},
};

// The lambda names each instance after its entry, so a failure shows which program it was, such as
// PrintForms.
INSTANTIATE_TEST_SUITE_P(Programs, BasicLanguageTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& testCase) { return testCase.param.name; });

// "abc" is no number, so the prompt repeats. " -21 " is taken despite its blanks. The second INPUT
// has no prompt string, so it shows only "? ". "$1F" reads as hexadecimal 31, and N*2 and @(2)
// printed with ';' join as "-4231".
TEST(BasicInput, WaitsForANumberAndAsksAgainForAnythingElse) {
    SimulatorHost host;
    host.exchange("10 INPUT \"NUMBER\", N\r20 INPUT @(2)\r30 PRINT N*2;@(2)\r");
    EXPECT_EQ(text(host.exchange("RUN\r")), "RUN\r\nNUMBER? ");
    EXPECT_TRUE(host.simulator().isRunning()) << "it waits for as long as it takes";
    // A minute on the clock brings no timeout and no output: INPUT is still waiting.
    EXPECT_EQ(text(host.runFor(60'000)), "");
    EXPECT_EQ(text(host.exchange("abc\r")), "abc\r\n?Redo from start\r\nNUMBER? ");
    EXPECT_EQ(text(host.exchange(" -21 \r")), " -21 \r\n? ");
    EXPECT_EQ(text(host.exchange("$1F\r")), "$1F\r\n-4231\r\n>");
}

TEST(BasicInput, BreakWhileWaitingAndResumeAsksAgain) {
    SimulatorHost host;
    host.exchange("10 INPUT N\r20 PRINT N\r");
    host.exchange("RUN\r");
    EXPECT_EQ(text(host.exchange("1\x03")), "1\r\nBreak in 10\r\n>");
    EXPECT_EQ(text(host.exchange("RESUME\r")), "RESUME\r\n? ");
    EXPECT_EQ(text(host.exchange("7\r")), "7\r\n7\r\n>");
}

// What the host types while a program runs is neither echoed nor a command: INKEY takes it a
// character at a time, and what is left when the program ends is dropped.
TEST(BasicInkey, TakesWhatCameInOneCharacterAtATime) {
    SimulatorHost host;
    host.exchange("10 K=INKEY():IF K=0 THEN 10\r20 PRINT K;\" \";INKEY();\" \";INKEY()\r");
    EXPECT_EQ(text(host.exchange("RUN\r")), "RUN\r\n");
    EXPECT_EQ(text(host.exchange("AB")), "65 66 0\r\n>");
    host.exchange("30 DELAY 100\r");
    host.exchange("RUN\r", 10);
    // X, Y and Z are 88, 89 and 90. "LIST" and its line end are still unread when the program ends
    // after the DELAY, so no listing follows.
    EXPECT_EQ(text(host.exchange("XYZLIST\r", 500)), "88 89 90\r\n>");
    EXPECT_EQ(text(host.exchange("?1\r")), "?1\r\n1\r\n>") << "nothing typed before is kept";
}

// A sleeping module loses what the host sends; a break still gets through.
TEST(BasicSleep, LosesWhatComesMeanwhile) {
    SimulatorHost host;
    host.exchange("10 SLEEP 1000\r20 PRINT INKEY()\r30 SLEEP 60000\r");
    host.exchange("RUN\r", 10);
    EXPECT_EQ(text(host.exchange("A", 995)), "0\r\n");
    EXPECT_EQ(text(host.exchange("\x03")), "Break in 30\r\n>");
}

// A line typed at the prompt answers at once unless one of its statements waits; then the
// prompt comes when it is done.
TEST(BasicTypedLines, AnswerAtOnceOrWhenTheirWaitIsOver) {
    Dalvo1Simulator simulator;
    // A typed line without a wait is answered entirely at the time it arrives, here 5 ms, even
    // after a hundred loop passes.
    simulator.receive("A=1:FOR I=1 TO 100:A=A*3:NEXT:PRINT I\r", 5);
    EXPECT_EQ(text(simulator.takeDue(5)), "A=1:FOR I=1 TO 100:A=A*3:NEXT:PRINT I\r\n100\r\n>");
    simulator.receive("DELAY 250:PRINT 2\r", 10);
    EXPECT_EQ(text(simulator.takeDue(10)), "DELAY 250:PRINT 2\r\n");
    EXPECT_TRUE(simulator.isRunning());
    // DELAY 250 started at 10 ms makes the rest of the line due at 260.
    EXPECT_EQ(simulator.nextDueMs(), 260);
    simulator.advance(261);
    EXPECT_EQ(text(simulator.takeDue(261)), "2\r\n>");
}

TEST(BasicTypedLines, AnEndlessOneRunsOnTheClockUntilBroken) {
    SimulatorHost host;
    EXPECT_EQ(text(host.exchange("DO:A=A+1:LOOP\r")), "DO:A=A+1:LOOP\r\n");
    EXPECT_TRUE(host.simulator().isRunning());
    // The line broken here was typed, not stored, so "Break" carries no line number.
    EXPECT_EQ(text(host.exchange("\x03")), "Break\r\n>");
    // A kept growing on the clock until the break; the comparison prints 1 for true.
    EXPECT_EQ(text(host.exchange("? A > 100\r")), "? A > 100\r\n1\r\n>");
}

TEST(BasicTypedLines, GotoRunsTheProgramWithTheVariablesAsTheyAre) {
    SimulatorHost host;
    host.exchange("10 PRINT \"no\"\r20 PRINT A\r");
    EXPECT_EQ(text(host.exchange("A=5:GOTO 20\r")), "A=5:GOTO 20\r\n5\r\n>");
}

TEST(BasicStop, ResumeCarriesOnAfterStop) {
    SimulatorHost host;
    host.exchange("10 PRINT 1:STOP:PRINT 2\r20 PRINT 3\r");
    EXPECT_EQ(text(host.exchange("RUN\r")), "RUN\r\n1\r\nBreak in 10\r\n>");
    EXPECT_EQ(text(host.exchange("RESUME\r")), "RESUME\r\n2\r\n3\r\n>");
}

} // namespace
