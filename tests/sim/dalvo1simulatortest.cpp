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
    // Words of the module's vocabulary that the manual does not describe are no statements the
    // simulated module runs: a syntax error, as for a word it does not know at all.
    {"DeviceWordsItDoesNotRun",
     {"PWR 13\r", "ubaud 9600\r", "TOGGLE\r"},
     "PWR 13\r\nSyntax error\r\n>ubaud 9600\r\nSyntax error\r\n>TOGGLE\r\nSyntax error\r\n>"},
    {"ResetLeavesEditMode",
     {"EDIT 1\r", "RESET\r"},
     "EDIT 1\r\n>>RESET\r\nDalvo1 BASIC Ver 1.0\r\n>"},
    {"PloadRestoresPsave",
     {"10 A=1\r", "PSAVE\r", "NEW\r", "PLOAD\r", "LIST\r"},
     "10 A=1\r\n>PSAVE\r\n>NEW\r\n>PLOAD\r\n>LIST\r\n10 A=1\r\n[8 bytes]\r\n>"},
    {"StopWithNothingRunningIsQuiet", {"STOP\r"}, "STOP\r\n>"},
    {"DirectAssignmentAndPrint", {"A=6*7\r", "print a\r"}, "A=6*7\r\n>print a\r\n42\r\n>"},
    {"RunWithoutProgram", {"RUN\r"}, "RUN\r\n>"},
    {"DirectLongNames",
     {"COUNT=6\r", "a0 = count * 7\r", "? A0\r"},
     "COUNT=6\r\n>a0 = count * 7\r\n>? A0\r\n42\r\n>"},
    // The module's functions give their values typed at the prompt too.
    {"DirectHardwareWords",
     {"PRINT VER()\r", "B = INP(0) & 15\r", "? B; ADC(1)\r", "PRINT 1 +\r"},
     "PRINT VER()\r\n100\r\n>B = INP(0) & 15\r\n>? B; ADC(1)\r\n12048\r\n>"
     "PRINT 1 +\r\nSyntax error\r\n>"},
    {"ListRanges",
     {"10 A=1\r", "20 A=2\r", "30 A=3\r", "LIST 20-30\r", "LIST -10\r", "LIST 30-\r",
      "LIST 10 - 20\r", "LIST 1-2-3\r"},
     "10 A=1\r\n>20 A=2\r\n>30 A=3\r\n>"
     "LIST 20-30\r\n20 A=2\r\n30 A=3\r\n[24 bytes]\r\n>"
     "LIST -10\r\n10 A=1\r\n[24 bytes]\r\n>"
     "LIST 30-\r\n30 A=3\r\n[24 bytes]\r\n>"
     "LIST 10 - 20\r\n10 A=1\r\n20 A=2\r\n[24 bytes]\r\n>"
     "LIST 1-2-3\r\nSyntax error\r\n>"},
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
        {"A0=1", true},
        {"AB=1", true},
        {"count = 1", true},
        {"A += 2", true},
        {"X1-=1:B*=2", true},
        {"@(5) = NULL", true},
        {"@[1] /= 2", true},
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
        {"A0", false},
        {"AND=1", false},
        {"A %= 2", false},
        {"@(1]=2", false},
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

TEST(SimulatorVariables, MemoryHoldsAFixedNumberOfNames) {
    SimulatorHost host;
    for (std::size_t i = 0; i < BasicVariables::kMaxNames; ++i)
        ASSERT_EQ(text(host.exchange("V" + QByteArray::number(qulonglong(i)) + "=1\r")).back(),
                  '>');
    EXPECT_EQ(text(host.exchange("W=1\r")), "W=1\r\nOut of memory\r\n>");
    EXPECT_EQ(text(host.exchange("V0=2\r")), "V0=2\r\n>");
    EXPECT_EQ(text(host.exchange("? V0\r")), "? V0\r\n2\r\n>");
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

// A burst of output at a baud rate: a "?SN" query, answered with 18 bytes when the serial number
// has ten characters, sent so many times at once.
struct PacedBurst {
    std::string name;
    Dalvo1Simulator::Options options;
    int queries;
    // When the last byte reaches the host, by the simulator's clock.
    qint64 lastMs;
};

void PrintTo(const PacedBurst& burst, std::ostream* out) {
    *out << burst.name;
}

class SimulatorPacingTest : public ::testing::TestWithParam<PacedBurst> {};

TEST_P(SimulatorPacingTest, OutputLeavesNoFasterThanTheLine) {
    const PacedBurst& burst = GetParam();
    const Dalvo1Simulator::Options& options = burst.options;
    Dalvo1Simulator simulator(options);
    ASSERT_EQ(options.serialNumber.size(), 10);
    simulator.receive(QByteArray("?SN\r").repeated(burst.queries), 0);

    QByteArray received;
    qint64 lastMs = -1;
    while (const std::optional<qint64> due = simulator.nextDueMs()) {
        simulator.advance(*due);
        const QByteArray block = simulator.takeDue(*due);
        if (block.isEmpty()) {
            continue; // a byte from the host was read
        }
        ASSERT_GT(*due, lastMs) << "each arrival comes later than the one before";
        if (options.blockSize > 0) {
            EXPECT_LE(block.size(), options.blockSize);
        }
        received += block;
        lastMs = *due;
        if (options.baud > 0) {
            // What has arrived by now fits the time the line had since the answer was ready; the
            // clock counts whole milliseconds, so a byte may be handed out up to half of one early.
            EXPECT_LE(received.size() * 20'000,
                      (2 * (lastMs - options.latencyMs) + 1) * options.baud)
                << received.size() << " bytes at " << lastMs << " ms";
        }
    }
    EXPECT_EQ(text(received),
              text(("?SN\r\n" + options.serialNumber + "\r\n>").repeated(burst.queries)));
    EXPECT_EQ(received.size(), 18 * burst.queries);
    EXPECT_EQ(lastMs, burst.lastMs);
}

constexpr char kTenCharacterNumber[] = "D1-0001234";

const PacedBurst kPacedBursts[] = {
    // Times are counted to the nearest millisecond. The answers outgrow the queries, so once the
    // first byte of input is read (at 0.09 ms, so at 0) the output keeps the line busy: 11,520
    // bytes at 115200 baud take one second, not one millisecond a byte.
    {"ElevenThousandBytesAt115200TakeASecond",
     {.serialNumber = kTenCharacterNumber, .baud = 115200},
     640,
     1000},
    // At 9600 baud the first byte of input is read at 1.04 ms, so at 1.
    {"SlowLine", {.serialNumber = kTenCharacterNumber, .baud = 9600}, 64, 1 + 1200},
    {"LatencyBeforeTheLine",
     {.serialNumber = kTenCharacterNumber, .latencyMs = 50, .baud = 115200},
     640,
     50 + 1000},
    // Less than a byte a millisecond: the blocks are single bytes as they arrive.
    {"BlocksOnASlowLine",
     {.serialNumber = kTenCharacterNumber, .blockSize = 16, .baud = 9600},
     64,
     1 + 1200},
    // Four bytes a millisecond is slower than the line: the blocks set the pace, the first one
    // due when its first byte has arrived at 0.17 ms, so at 0.
    {"BlocksSlowerThanTheLine",
     {.serialNumber = kTenCharacterNumber, .blockSize = 4, .baud = 115200},
     640,
     2880 - 1},
    {"NotPaced", {.serialNumber = kTenCharacterNumber}, 640, 0},
};

INSTANTIATE_TEST_SUITE_P(Bursts, SimulatorPacingTest, ::testing::ValuesIn(kPacedBursts),
                         [](const auto& testCase) { return testCase.param.name; });

// Takes everything the module sends; the times of the first and the last arrival.
std::pair<qint64, qint64> drain(Dalvo1Simulator& simulator) {
    std::pair<qint64, qint64> times{-1, -1};
    while (const std::optional<qint64> due = simulator.nextDueMs()) {
        simulator.advance(*due);
        if (simulator.takeDue(*due).isEmpty()) {
            continue;
        }
        times.first = times.first < 0 ? *due : times.first;
        times.second = *due;
    }
    return times;
}

// At 9600 baud a byte takes 1.04 ms each way: the module reads the first byte of "?SN\r" at
// 1.04 ms, and the echo of it arrives at 2.08 ms; the 18-byte answer needs 18.75 ms. Times are
// counted to the nearest millisecond.
TEST(SimulatorTiming, AnAnswerWaitsForTheLineOnlyWhileItIsBusy) {
    Dalvo1Simulator simulator({.serialNumber = kTenCharacterNumber, .baud = 9600});
    simulator.receive("?SN\r", 0);
    EXPECT_EQ(simulator.nextDueMs(), 1) << "the first byte is read once it has arrived";
    simulator.receive("?SN\r", 10);
    EXPECT_EQ(drain(simulator), std::make_pair(qint64{2}, qint64{1 + 38}))
        << "the second answer follows the first, 36 bytes in 37.5 ms";
    simulator.receive("?SN\r", 5000);
    EXPECT_EQ(drain(simulator), std::make_pair(qint64{5002}, qint64{5001 + 19}))
        << "an idle line starts afresh";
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

// A module that falls mute keeps its line up but answers nothing from the given byte on.
TEST(SimulatorMute, FallsMuteAfterTheGivenBytes) {
    Dalvo1Simulator simulator({.serialNumber = kTenCharacterNumber, .muteAfterBytes = 4});
    simulator.receive("?SN\r", 0);
    EXPECT_EQ(text(simulator.takeDue(0)), text("?SN\r\nD1-0001234\r\n>"));
    simulator.receive("?SN\r", 1);
    EXPECT_TRUE(simulator.takeDue(1).isEmpty());
    EXPECT_FALSE(simulator.isLineClosed());
}

// A module busy for a while reads nothing until the pause is over, then answers what came
// meanwhile, a line cut by the pause included.
TEST(SimulatorMute, PausesOnceAfterTheGivenBytesThenAnswersWhatCameMeanwhile) {
    Dalvo1Simulator simulator(
        {.serialNumber = kTenCharacterNumber, .pauseAfterBytes = 6, .pauseMs = 3000});
    simulator.receive("?SN\r?S", 0);
    EXPECT_EQ(text(simulator.takeDue(0)), text("?SN\r\nD1-0001234\r\n>?S"));
    simulator.receive("N\r", 10);
    simulator.advance(2999);
    EXPECT_TRUE(simulator.takeDue(2999).isEmpty());
    EXPECT_EQ(simulator.nextDueMs(), 3000);
    simulator.advance(3000);
    EXPECT_EQ(text(simulator.takeDue(3000)), text("N\r\nD1-0001234\r\n>"));
    simulator.receive("?SN\r", 9000);
    EXPECT_EQ(text(simulator.takeDue(9000)), text("?SN\r\nD1-0001234\r\n>"));
}
