// vessik-cli's streaming subcommands end to end: ports, run and term, against dalvo1-sim on a
// pseudo-terminal.

#include "cliprocess.h"

#include <simprocess.h>
#include <utf8text.h>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test starts its own simulator in SetUp and reaches it through port_. send() loads a program
// into the module before a test runs it.
class CliStreams : public ::testing::Test {
protected:
    void SetUp() override {
        port_ = sim_.start();
        // An ASSERT that fails in SetUp ends the test before its body runs.
        ASSERT_FALSE(port_.isEmpty()) << "dalvo1-sim did not start";
    }

    void send(const QStringList& program) {
        // The program is written to prog.bas and sent with --paced device. A send that fails stops
        // the test here rather than later in run.
        const CliRun run = runCli({u"send"_s, files_.write(u"prog.bas"_s, program), u"--paced"_s,
                                   u"device"_s, u"--port"_s, port_});
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << utf8(run.err);
    }

    SimProcess sim_;
    QString port_;
    ProgramFiles files_;
};

TEST_F(CliStreams, PortsListTheSimulatedModule) {
    const CliRun run = runCli({u"ports"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    // The output is split into lines and one of them has to equal the simulator's name exactly, so
    // a longer line that only contains it does not pass.
    EXPECT_TRUE(run.out.split(u'\n').contains(u"Dalvo1 シミュレータ (SIM)"_s)) << utf8(run.out);
}

TEST_F(CliStreams, RunPrintsTheOutputUntilThePrompt) {
    struct Case {
        const char* name;
        QStringList program;
        int exitCode;
        const char* out;
        const char* err;
    };
    // The first case expects "" on standard error, and contains("") is always true, so that case
    // does not check standard error.
    const Case cases[] = {
        {"a program that ends",
         {u"10 FOR I=1 TO 3"_s, u"20 PRINT \"値\";I"_s, u"30 NEXT I"_s},
         0,
         "値1\n値2\n値3\n",
         ""},
        // Whatever prints it, a line reporting an error stops work, as the window's receive path
        // has it.
        {"an error line",
         {u"10 PRINT 1"_s, u"20 PRINT \"Overflow error\""_s},
         1,
         "1\n",
         "Overflow error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        send(c.program);
        const CliRun run = runCli({u"run"_s, u"--port"_s, port_});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << utf8(run.err);
        // startsWith lets the run print more after the expected lines.
        EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(c.out))) << utf8(run.out);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << utf8(run.err);
    }
}

// Ctrl+C sends BREAK; the module's answer and prompt end the run.
TEST_F(CliStreams, InterruptBreaksAnEndlessProgram) {
    send({u"10 PRINT \"TICK\""_s, u"20 DELAY 20"_s, u"30 GOTO 10"_s});
    QProcess process;
    startCli(process, {u"run"_s, u"--port"_s, port_});
    QByteArray out;
    // Waiting for the first TICK means the signal reaches a program that is already running.
    ASSERT_TRUE(waitUntil([&] {
        out += process.readAllStandardOutput();
        return out.contains("TICK\n");
    }));
    ::kill(pid_t(process.processId()), SIGINT);
    const CliRun run = finishCli(process);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 130);
    // The "Break in " answer may come before or after the first wait ends, so the output from both
    // reads is joined.
    EXPECT_TRUE((out + run.out.toUtf8()).contains("Break in ")) << (out + run.out.toUtf8()).data();
}

TEST_F(CliStreams, TerminalCarriesBytesBothWays) {
    struct Case {
        const char* name;
        QByteArray input;
        bool answered;
    };
    // "\x1d" is Ctrl+]. When it comes first, term leaves before "? SN" reaches the module, so no
    // serial number comes back.
    const Case cases[] = {
        {"input that ends", "? SN\r", true},
        {"Ctrl+] leaves before what follows it", "\x1d? SN\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CliStart start;
        start.input = c.input;
        const CliRun run = runCli({u"term"_s, u"--port"_s, port_}, start);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        EXPECT_EQ(run.out.contains(u"D1-000123"_s), c.answered) << utf8(run.out);
    }
}

} // namespace
