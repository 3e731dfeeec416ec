/*
 * Runs BASIC programs on the simulator. Each table entry is typed line by line into a fresh
 * SimulatorHost by StoredProgramTest::expectPrinted. RUN must then print exactly the given text,
 * end at the prompt, and leave the program stopped. The entries cover printing, arithmetic,
 * branches, loops, subroutines, arrays, hardware functions and each run-time error with its line.
 * Separate tests move the clock by hand to show DELAY, a break sent as byte 0x03, RESUME, and
 * RESUME after the program was edited.
 */
#include "simulatorhost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns the bytes into std::string so gtest prints mismatches as readable text.
std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

class SimulatorRunTest : public StoredProgramTest {};

TEST_P(SimulatorRunTest, PrintsWhatTheProgramSays) {
    expectPrinted();
}

// Worked cases: -7/2 prints -3, so division cuts toward zero. 2147483647+1 prints -2147483648. C =
// 1 << 4 and E = ~0 print as "16-1", with no space after ';' before a negative number.
const StoredProgram kRuns[] = {
    // ';' goes straight on, ',' on to the next tab stop.
    {"StringsAndNumbers", {"10 PRINT \"A\";1", "20 ? \"B\",2+3"}, "A1\r\nB       5\r\n>"},
    {"Precedence",
     {"10 PRINT 2+3*4", "20 PRINT (2+3)*4", "30 PRINT 7-2-1", "40 PRINT -7/2",
      "50 print 1+2*3-8/4"},
     "14\r\n20\r\n4\r\n-3\r\n5\r\n>"},
    {"Variables", {"10 A=5", "20 b=A*2", "30 PRINT A;\" \";B"}, "5 10\r\n>"},
    {"GotoLoopAndEnd",
     {"10 A=A+1", "20 IF A<3 THEN 10", "30 PRINT A", "40 END", "50 PRINT 99"},
     "3\r\n>"},
    {"IfElse", {"10 A=2", "20 IF A=1 THEN PRINT \"one\" ELSE PRINT \"other\""}, "other\r\n>"},
    {"ForNext", {"10 FOR I=1 TO 3:PRINT I;:NEXT", "20 PRINT"}, "123\r\n>"},
    {"GosubReturn",
     {"10 GOSUB 100", "20 PRINT \"back\"", "30 END", "100 PRINT \"sub\"", "110 RETURN"},
     "sub\r\nback\r\n>"},
    // A word it does not run stops the program where it stands.
    {"WordsItDoesNotRunAreSyntaxErrors",
     {"10 PRINT \"X\"", "20 FRQ 920:PRINT \"Y\"", "30 PRINT \"Z\""},
     "X\r\nSyntax error in 20\r\n>"},
    {"MalformedStatementOfTheModule", {"10 PRINT 1", "20 TXD 1"}, "1\r\nSyntax error in 20\r\n>"},
    {"OpenLineEndedBeforeThePrompt", {"10 PRINT \"A\";"}, "A\r\n>"},
    {"SerialNumber", {"10 PRINT SN"}, "D1-000123\r\n>"},
    {"Array", {"10 @[2]=7", "20 PRINT @[1+1]*2"}, "14\r\n>"},
    {"WrapsAt32Bits", {"10 PRINT 2147483647+1"}, "-2147483648\r\n>"},
    {"LongVariableNames",
     {"10 A0=1", "20 AB=2", "30 COUNT=A0+AB", "40 count2=COUNT*10", "50 PRINT COUNT;\" \";Count2"},
     "3 30\r\n>"},
    {"ForNextOnALongName", {"10 FOR IX=1 TO 3:PRINT IX;:NEXT IX", "20 PRINT"}, "123\r\n>"},
    {"CompoundAssignment",
     {"10 A = 1", "20 A += 2", "30 A *= 5", "40 A -= 1", "50 A /= 2", "60 @(1) = 4", "70 @[1] += A",
      "80 PRINT A;\" \";@(1)"},
     "7 11\r\n>"},
    {"OperatorsOfTheManual",
     {"10 C = 1 << 4", "20 E = ~0", "30 IF C > 0 AND E < 0 THEN PRINT C;E", "40 F = TRUE",
      "50 @(5) = NULL", "60 PRINT F;@(5);$FF & 15"},
     "16-1\r\n1015\r\n>"},
    // The pins read as the pull-up and the analogue inputs' midpoint leave them.
    {"HardwareFunctions",
     {"10 B = 5", "20 B = INP(0) & 15", "30 IF ADC(1) < 100 THEN PRINT \"LOW\"", "40 PRINT B"},
     "1\r\n>"},
    {"CompoundDivisionByZero", {"10 A /= 0"}, "Division by zero in 10\r\n>"},
    {"StopBreaksWithItsLine", {"10 PRINT 1", "20 STOP", "30 PRINT 2"}, "1\r\nBreak in 20\r\n>"},
    {"UndefinedLine", {"10 PRINT \"A\";", "20 GOTO 99"}, "A\r\nUndefined line in 20\r\n>"},
    {"DivisionByZero", {"10 A=0", "20 PRINT 1/A"}, "Division by zero in 20\r\n>"},
    {"ArrayOutOfRange", {"10 @[9999]=1"}, "Out of range in 10\r\n>"},
    {"ReturnWithoutGosub", {"10 RETURN"}, "RETURN without GOSUB in 10\r\n>"},
};

// Names each instance after the entry's name.
INSTANTIATE_TEST_SUITE_P(Programs, SimulatorRunTest, ::testing::ValuesIn(kRuns),
                         [](const auto& testCase) { return testCase.param.name; });

// The program runs on the simulator's clock: a DELAY holds it back for that long.
TEST(SimulatorRun, DelayWaitsOnTheClock) {
    SimulatorHost host;
    // Three lines go in one exchange; each carriage return ends one stored line.
    host.exchange("10 PRINT 1\r20 DELAY 500\r30 PRINT 2\r");
    EXPECT_EQ(text(host.exchange("RUN\r", 100)), "RUN\r\n1\r\n");
    EXPECT_TRUE(host.simulator().isRunning());
    EXPECT_EQ(text(host.runFor(500)), "2\r\n>");
}

TEST(SimulatorRun, ResumeCarriesOnAfterABreak) {
    SimulatorHost host;
    host.exchange("10 DELAY 1000\r20 PRINT \"done\"\r");
    host.exchange("RUN\r", 10);
    // The byte 0x03 on its own interrupts the running DELAY and reports the break with its line.
    EXPECT_EQ(text(host.exchange("\x03")), "Break in 10\r\n>");
    // RESUME carries on after the interrupted line, and the 2000 ms settle covers the rest of the
    // run.
    EXPECT_EQ(text(host.exchange("RESUME\r", 2000)), "RESUME\r\ndone\r\n>");
}

TEST(SimulatorRun, ResumeAfterTheProgramChangedIsQuiet) {
    SimulatorHost host;
    host.exchange("10 DELAY 1000\r20 PRINT \"done\"\r");
    host.exchange("RUN\r", 10);
    host.exchange("\x03");
    // Storing a line changes the program, after which RESUME gives only its echo and the prompt.
    host.exchange("30 END\r");
    EXPECT_EQ(text(host.exchange("RESUME\r", 2000)), "RESUME\r\n>");
}

} // namespace
