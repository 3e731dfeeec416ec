#include "simulatorhost.h"
#include <sim/dalvo1simulator.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kAnswerSn = "D1-000123\r\n>";

std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

// What the host writes, one write after another with time to answer in between, and everything
// the module sends back over the whole exchange.
struct Exchange {
    std::string name;
    std::vector<std::string> writes;
    std::string expected;
};

void PrintTo(const Exchange& exchange, std::ostream* out) {
    *out << exchange.name;
}

class SimulatorExchangeTest : public ::testing::TestWithParam<Exchange> {};

TEST_P(SimulatorExchangeTest, AnswersLikeTheModule) {
    SimulatorHost host;
    QByteArray received;
    for (const std::string& write : GetParam().writes) {
        received += host.exchange(QByteArray::fromStdString(write));
    }
    EXPECT_EQ(text(received), GetParam().expected);
}

const Exchange kExchanges[] = {
    {"EmptyLineGetsThePrompt", {"\r"}, "\r\n>"},
    {"SerialNumber", {"?SN\r\n"}, "?SN\r\n" + kAnswerSn},
    {"SerialNumberWithBlankInLowerCase", {"? sn\r"}, "? sn\r\n" + kAnswerSn},
    {"LineEndsSplitAcrossWrites",
     {"?SN\r", "\n", "?SN\n", "?SN\r\n", "\n\r"},
     "?SN\r\n" + kAnswerSn + "?SN\r\n" + kAnswerSn + "?SN\r\n" + kAnswerSn + "\r\n>\r\n>"},
    {"EditModePrompt", {"EDIT 1\r", "\r", "edit\r"}, "EDIT 1\r\n>>\r\n>>edit\r\n>"},
    {"ListInLineOrderWithSize",
     {"20   PRINT 2\r", "  10 A=1\r", "LIST\r"},
     "20   PRINT 2\r\n>  10 A=1\r\n>LIST\r\n10 A=1\r\n20 PRINT 2\r\n[20 bytes]\r\n>"},
    {"CommentBytesKeptUnchanged",
     {"30 '\x83\x65\x83\x58\x83\x67\r", "40 A=1 '\xe3\x81\x82\r", "LIST\r"},
     "30 '\x83\x65\x83\x58\x83\x67\r\n>40 A=1 '\xe3\x81\x82\r\n>LIST\r\n"
     "30 '\x83\x65\x83\x58\x83\x67\r\n40 A=1 '\xe3\x81\x82\r\n[25 bytes]\r\n>"},
    {"LineStoredInEditMode",
     {"EDIT 1\r", "10 A=1\r", "LIST\r"},
     "EDIT 1\r\n>>10 A=1\r\n>>LIST\r\n10 A=1\r\n[8 bytes]\r\n>>"},
    {"NumberAloneDeletesItsLine",
     {"10 A=1\r", "10\r", "LIST\r"},
     "10 A=1\r\n>10\r\n>LIST\r\n[0 bytes]\r\n>"},
    {"NewErasesTheProgram",
     {"10 A=1\r", "NEW\r", "LIST\r"},
     "10 A=1\r\n>NEW\r\n>LIST\r\n[0 bytes]\r\n>"},
    {"DeleteRemovesARange",
     {"10 A=1\r", "20 A=2\r", "30 A=3\r", "DELETE 10 20\r", "LIST\r"},
     "10 A=1\r\n>20 A=2\r\n>30 A=3\r\n>DELETE 10 20\r\n>LIST\r\n30 A=3\r\n[8 bytes]\r\n>"},
    {"RejectedLineKeepsTheStoredOne",
     {"10 A=1\r", "10 HELLO\r", "20 PRINT \"ab\r", "LIST\r"},
     "10 A=1\r\n>10 HELLO\r\nSyntax error in 10\r\n>20 PRINT \"ab\r\nSyntax error in 20\r\n>"
     "LIST\r\n10 A=1\r\n[8 bytes]\r\n>"},
    {"UnknownCommand", {"HELLO\r"}, "HELLO\r\nSyntax error\r\n>"},
    {"CommandWithStrayArgument", {"NEW 5\r"}, "NEW 5\r\nSyntax error\r\n>"},
    {"CommandsOfTheModuleWithWrongArguments",
     {"EDIT 5\r", "reset 1\r", "RUN 10\r"},
     "EDIT 5\r\nSyntax error\r\n>reset 1\r\nSyntax error\r\n>RUN 10\r\nSyntax error\r\n>"},
    {"DeviceWordsAsCommands",
     {"PWR 13\r", "ubaud 9600\r", "TOGGLE\r"},
     "PWR 13\r\n>ubaud 9600\r\n>TOGGLE\r\nSyntax error\r\n>"},
    {"ResetLeavesEditMode",
     {"EDIT 1\r", "RESET\r"},
     "EDIT 1\r\n>>RESET\r\nDalvo1 BASIC Ver 1.0\r\n>"},
    {"PloadRestoresPsave",
     {"10 A=1\r", "PSAVE\r", "NEW\r", "PLOAD\r", "LIST\r"},
     "10 A=1\r\n>PSAVE\r\n>NEW\r\n>PLOAD\r\n>LIST\r\n10 A=1\r\n[8 bytes]\r\n>"},
    {"StopWithNothingRunningIsQuiet", {"STOP\r"}, "STOP\r\n>"},
    {"DirectAssignmentAndPrint", {"A=6*7\r", "print a\r"}, "A=6*7\r\n>print a\r\n42\r\n>"},
    {"RunWithoutProgram", {"RUN\r"}, "RUN\r\n>"},
    {"RunPrints", {"10 PRINT \"A\";1\r", "RUN\r"}, "10 PRINT \"A\";1\r\n>RUN\r\nA1\r\n>"},
    // The program ignores LIST (not even echoed) and runs on until ETX breaks it.
    {"EtxBreaksAnEndlessLoop",
     {"10 GOTO 10\r", "RUN\r", "LIST\r", "\x03"},
     "10 GOTO 10\r\n>RUN\r\nBreak in 10\r\n>"},
    {"RunInEditModeEndsWithItsPrompt",
     {"EDIT 1\r", "10 PRINT 1\r", "RUN\r"},
     "EDIT 1\r\n>>10 PRINT 1\r\n>>RUN\r\n1\r\n>>"},
};

INSTANTIATE_TEST_SUITE_P(Exchanges, SimulatorExchangeTest, ::testing::ValuesIn(kExchanges),
                         [](const auto& testCase) { return testCase.param.name; });

// What the module makes of a program line: stored when its first statement starts with a word of
// the module (any letter case, digits may follow it), an assignment or a comment, and no string
// is left open; otherwise "Syntax error in N" and nothing stored.
TEST(SimulatorProgramLines, StoresWhatTheModuleAccepts) {
    struct Case {
        const char* line;
        bool stored;
    };
    const Case cases[] = {
        {"TXD 1", true},
        {"PWR 13", true},
        {"UBAUD 9600", true},
        {"txdl \"ab\",2", true},
        {"Xtal32k 1", true},
        {"I2CW 1,2", true},
        {"ENDIF", true},
        {"ElseIf A=1 THEN", true},
        {"GOTO10", true},
        {"? 1", true},
        {"A=1:TXD 1", true},
        {"@[1]=2", true},
        {"' it's \"a comment", true},
        {"PRINT \"it's\" ' \"", true},
        {"HELLO", false},
        {"TOGGLE", false},
        {"CHECK 1", false},
        {"LET A=5", false},
        {"REM note", false},
        {"PRINT \"ab", false},
        {"TXD 1:PRINT \"ab", false},
        {"A", false},
        {"@[1", false},
    };
    for (const Case& c : cases) {
        SimulatorHost host;
        const QByteArray line = QByteArray("10 ") + c.line;
        const QByteArray answer = host.exchange(line + '\r');
        const QByteArray expected =
            c.stored ? line + "\r\n>" : line + "\r\nSyntax error in 10\r\n>";
        EXPECT_EQ(text(answer), text(expected)) << c.line;
        EXPECT_EQ(host.simulator().program().isEmpty(), !c.stored) << c.line;
    }
}

TEST(SimulatorInput, OverlongLineIsCutAtTheLimit) {
    SimulatorHost host;
    const QByteArray received = host.exchange(QByteArray(5000, 'A') + '\r');
    EXPECT_EQ(text(received),
              text(QByteArray(Dalvo1Simulator::kMaxLineBytes, 'A') + "\r\nSyntax error\r\n>"));
}

TEST(SimulatorTiming, LatencyHoldsTheAnswerBack) {
    Dalvo1Simulator simulator({.latencyMs = 50});
    simulator.receive("?SN\r", 10);
    EXPECT_EQ(simulator.nextDueMs(), 60);
    EXPECT_TRUE(simulator.takeDue(59).isEmpty());
    EXPECT_EQ(text(simulator.takeDue(60)), "?SN\r\n" + kAnswerSn);
    EXPECT_EQ(simulator.nextDueMs(), std::nullopt);
}

TEST(SimulatorTiming, MuteModuleTakesNoNotice) {
    Dalvo1Simulator simulator({.mute = true});
    simulator.receive("10 A=1\r?SN\r\n", 0);
    EXPECT_EQ(simulator.nextDueMs(), std::nullopt);
    EXPECT_TRUE(simulator.takeDue(1'000'000).isEmpty());
    EXPECT_TRUE(simulator.program().isEmpty());
}

TEST(SimulatorTiming, BlocksArriveSplitAMillisecondApart) {
    Dalvo1Simulator simulator({.blockSize = 4});
    simulator.receive("?SN\r", 0);
    EXPECT_EQ(text(simulator.takeDue(0)), "?SN\r");
    EXPECT_TRUE(simulator.takeDue(0).isEmpty());

    QByteArray rest;
    qint64 last = 0;
    while (const std::optional<qint64> due = simulator.nextDueMs()) {
        EXPECT_EQ(*due, last + 1);
        last = *due;
        const QByteArray block = simulator.takeDue(*due);
        EXPECT_LE(block.size(), 4);
        rest += block;
    }
    EXPECT_EQ(text(rest), "\n" + kAnswerSn);
}

struct LineCut {
    std::string name;
    qint64 closeAfter;
    std::vector<std::string> writes;
    std::string expected;
    bool closed;
};

void PrintTo(const LineCut& cut, std::ostream* out) {
    *out << cut.name;
}

class SimulatorLineCutTest : public ::testing::TestWithParam<LineCut> {};

TEST_P(SimulatorLineCutTest, LineGoesDeadAfterTheCount) {
    SimulatorHost host({.closeAfterBytes = GetParam().closeAfter});
    QByteArray received;
    for (const std::string& write : GetParam().writes) {
        received += host.exchange(QByteArray::fromStdString(write));
    }
    EXPECT_EQ(text(received), GetParam().expected);
    EXPECT_EQ(host.simulator().isLineClosed(), GetParam().closed);
    if (GetParam().closed) {
        EXPECT_TRUE(host.exchange("?SN\r").isEmpty());
        EXPECT_EQ(host.simulator().nextDueMs(), std::nullopt);
    }
}

const LineCut kLineCuts[] = {
    {"WithinOneWrite", 3, {"?SN\r\n"}, "", true},
    {"CountedAcrossWrites", 5, {"?SN\r", "\n"}, "?SN\r\n" + kAnswerSn, true},
    {"AtOnce", 0, {"?"}, "", true},
    {"NotReached", 10, {"?SN\r\n"}, "?SN\r\n" + kAnswerSn, false},
};

INSTANTIATE_TEST_SUITE_P(LineCuts, SimulatorLineCutTest, ::testing::ValuesIn(kLineCuts),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(SimulatorTiming, DeadLineDropsWhatWasStillQueued) {
    Dalvo1Simulator simulator({.latencyMs = 50, .closeAfterBytes = 6});
    simulator.receive("?SN\r", 0);
    simulator.receive("\n?", 10);
    EXPECT_TRUE(simulator.isLineClosed());
    EXPECT_TRUE(simulator.takeDue(1000).isEmpty());
}

// A program printing with nobody reading waits once the queue is full rather than dropping
// output or growing without end.
TEST(SimulatorTiming, UnreadProgramOutputIsBoundedAndNothingIsLost) {
    Dalvo1Simulator simulator;
    simulator.receive("10 PRINT \"0123456789\":GOTO 10\rRUN\r", 0);
    simulator.takeDue(0);
    for (qint64 now = 0; now <= 600'000; now += 1000) {
        simulator.advance(now);
    }
    const QByteArray queued = simulator.takeDue(600'000);
    EXPECT_LE(queued.size(), Dalvo1Simulator::kOutputCapacity);
    EXPECT_GT(queued.size(), 1000);
    EXPECT_EQ(queued.size() % 12, 0);
    EXPECT_EQ(queued, QByteArray("0123456789\r\n").repeated(queued.size() / 12));

    EXPECT_TRUE(simulator.isRunning());
    simulator.advance(600'100);
    EXPECT_FALSE(simulator.takeDue(600'100).isEmpty());
}

} // namespace
