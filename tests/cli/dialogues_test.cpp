// vessik-cli's dialogues end to end: against dalvo1-sim on a pseudo-terminal and against the
// simulated module served in-process (--port sim).

#include "cliprocess.h"

#include <pseudoterminal.h>
#include <samplefiles.h>
#include <simprocess.h>
#include <utf8text.h>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where a case talks to the module: dalvo1-sim started with these options, or (null) the
// in-process module.
struct Module {
    const char* name;
    std::optional<QStringList> simOptions;
};

class CliDialogues : public ::testing::Test {
protected:
    // The port to name for a module; starts dalvo1-sim when it is one.
    QString portFor(const Module& module) {
        if (!module.simOptions)
            return u"sim"_s;
        sims_.push_back(std::make_unique<SimProcess>());
        const QString path = sims_.back()->start(*module.simOptions);
        EXPECT_FALSE(path.isEmpty()) << "dalvo1-sim did not start";
        return path;
    }

    ProgramFiles files_;
    std::vector<std::unique_ptr<SimProcess>> sims_;
};

// A program with a Japanese comment (sent in UTF-8) and a Japanese string (in the code page).
const QStringList kProgram = {
    u"10 PRINT \"ABC\" '日本語のコメント"_s,
    u"20 FOR I=1 TO 3"_s,
    u"30 PRINT \"値\";I"_s,
    u"40 NEXT I"_s,
};

TEST_F(CliDialogues, SerialNumber) {
    const Module modules[] = {
        {"pty", QStringList{u"--sn"_s, u"D1-777"_s}},
        {"in-process", std::nullopt},
    };
    const char* expected[] = {"D1-777\n", "D1-000123\n"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(modules[i].name);
        const CliRun run = runCli({u"sn"_s, u"--port"_s, portFor(modules[i])});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        EXPECT_EQ(utf8(run.out), expected[i]);
    }
}

// What one run sent, the next one lists: to standard output, or to a file written beside it.
TEST_F(CliDialogues, SentProgramListsBackTheSame) {
    const QString port = portFor({"pty", QStringList{}});
    const QString program = files_.write(u"prog.bas"_s, kProgram);
    const CliRun sent = runCli({u"send"_s, program, u"--port"_s, port});
    ASSERT_TRUE(sent.finished);
    ASSERT_EQ(sent.exitCode, 0) << utf8(sent.err);

    const QString listed = kProgram.join(u'\n') + u'\n';
    const CliRun list = runCli({u"list"_s, u"--port"_s, port});
    ASSERT_TRUE(list.finished);
    EXPECT_EQ(list.exitCode, 0) << utf8(list.err);
    EXPECT_EQ(utf8(list.out), utf8(listed));

    const QString output = files_.path(u"listed.bas"_s);
    const CliRun saved = runCli({u"list"_s, u"--port"_s, port, u"-o"_s, output});
    ASSERT_TRUE(saved.finished);
    EXPECT_EQ(saved.exitCode, 0) << utf8(saved.err);
    EXPECT_TRUE(saved.out.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(utf8(QString::fromUtf8(file.readAll())), utf8(listed));
}

TEST_F(CliDialogues, VerifiedTransfers) {
    struct Case {
        Module module;
        QStringList options;
    };
    const Case cases[] = {
        {{"in-process, device-paced", std::nullopt}, {u"--paced"_s, u"device"_s}},
        {{"pty, ticks", QStringList{}}, {}},
        {{"pty, device-paced at 9600 baud", QStringList{u"--baud"_s, u"9600"_s}},
         {u"--paced"_s, u"device"_s, u"--tick"_s, u"20"_s}},
    };
    const QString program = files_.write(u"prog.bas"_s, kProgram);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module.name);
        const CliRun run =
            runCli(QStringList{u"send"_s, program, u"--verify"_s, u"--port"_s, portFor(c.module)} +
                   c.options);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        EXPECT_EQ(utf8(run.out), "Compared: OK\n");
    }
}

// Strings that go in UTF-8 for their line's comment are noted on standard error and the program
// is sent; with --encoding utf-8 every line goes in UTF-8 and there is nothing to note. The
// read-back compares either way.
TEST_F(CliDialogues, Utf8StringsAreANoteAndCanBeChosenForEveryLine) {
    QStringList program;
    for (int n = 1; n <= 60; ++n)
        program << (n % 4 == 0 ? u"%1 PRINT \"値=\";I*10 ' 十倍"_s : u"%1 PRINT \"温度\";I"_s)
                       .arg(n * 10);
    const QString file = files_.write(u"prog.bas"_s, program);
    struct Case {
        QStringList options;
        bool noted;
    };
    const Case cases[] = {
        {{}, true}, {{u"--encoding"_s, u"utf-8"_s}, false}, {{u"--encoding"_s, u"cp932"_s}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.options.join(u' ')));
        const CliRun run =
            runCli(QStringList{u"send"_s, file, u"--verify"_s, u"--port"_s, u"sim"_s} + c.options);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        EXPECT_EQ(utf8(run.out), "Compared: OK\n");
        EXPECT_EQ(run.err.contains(
                      u"Row 4 and 14 more: the strings of lines with a comment go in UTF-8"_s),
                  c.noted)
            << utf8(run.err);
    }
    const CliRun wrong =
        runCli({u"send"_s, file, u"--encoding"_s, u"latin1"_s, u"--port"_s, u"sim"_s});
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.err.contains(u"--encoding is utf-8 or cp932"_s)) << utf8(wrong.err);
}

// A module busy for a few seconds mid-transfer: the run ends with the no-answer status and says
// how far it got; --resume goes on from the line after the last one the module took, and the
// read-back finds the whole program. Without a cut to go on with, --resume sends it all.
TEST_F(CliDialogues, ACutTransferGoesOnWithResume) {
    QStringList program;
    for (int n = 1; n <= 30; ++n)
        program << u"%1 PRINT \"%1\" ' 行 %1"_s.arg(n * 10);
    const QString file = files_.write(u"prog.bas"_s, program);
    const QString port = portFor({"pty", QStringList{u"--pause-after"_s, u"300,3"_s}});
    const CliRun cut = runCli({u"send"_s, file, u"--port"_s, port});
    ASSERT_TRUE(cut.finished);
    EXPECT_EQ(cut.exitCode, 2) << utf8(cut.err);
    EXPECT_TRUE(cut.out.startsWith(u"Sending was cut short: "_s)) << utf8(cut.out);

    // Once the module answers again.
    const CliRun resumed = [&] {
        for (int attempt = 0;; ++attempt) {
            CliRun run = runCli({u"send"_s, file, u"--resume"_s, u"--verify"_s, u"--port"_s, port});
            if (run.exitCode != 2 || attempt == 5)
                return run;
        }
    }();
    ASSERT_TRUE(resumed.finished);
    EXPECT_EQ(resumed.exitCode, 0) << utf8(resumed.err);
    EXPECT_EQ(utf8(resumed.out), "Compared: OK\n");
    EXPECT_FALSE(resumed.err.split(u'\n').contains(u"1 / 31"_s))
        << "the lines the module took went again";

    const CliRun again = runCli({u"send"_s, file, u"--resume"_s, u"--port"_s, port});
    EXPECT_EQ(again.exitCode, 0) << utf8(again.err);
    EXPECT_TRUE(again.err.contains(u"no cut transfer of this program to go on with"_s))
        << utf8(again.err);
    EXPECT_TRUE(again.err.split(u'\n').contains(u"1 / 31"_s));
}

// Standard error is a pipe here: the progress is one line per program line.
TEST_F(CliDialogues, ProgressIsOneLinePerStepOffATerminal) {
    const QString program = files_.write(u"prog.bas"_s, kProgram.mid(1));
    const CliRun run = runCli({u"send"_s, program, u"--port"_s, u"sim"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
    // The file's last line end leaves an empty last line, which is a step that sends nothing.
    EXPECT_EQ(utf8(run.err), "1 / 4\n2 / 4\n3 / 4\n4 / 4\n");
}

// A module whose answers leave 300 ms after each line, and one that also sends them a byte at a
// time, so its prompts come split across reads: every call in a row gets its own answer.
TEST_F(CliDialogues, SlowModulesAreWaitedFor) {
    struct Case {
        Module module;
        int serialNumberCalls;
        QStringList sendOptions;
    };
    const Case cases[] = {
        {{"latency 300", QStringList{u"--latency"_s, u"300"_s}}, 5, {}},
        {{"latency 300, split", QStringList{u"--latency"_s, u"300"_s, u"--block"_s, u"1"_s}},
         2,
         {u"--paced"_s, u"device"_s}},
    };
    const QString program = files_.write(u"prog.bas"_s, kProgram);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module.name);
        const QString port = portFor(c.module);
        for (int i = 0; i < c.serialNumberCalls; ++i) {
            const CliRun run = runCli({u"sn"_s, u"--port"_s, port});
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, 0) << "call " << i << ": " << utf8(run.err);
            EXPECT_EQ(utf8(run.out), "D1-000123\n") << "call " << i;
        }
        const CliRun sent = runCli(
            QStringList{u"send"_s, program, u"--verify"_s, u"--port"_s, port} + c.sendOptions);
        ASSERT_TRUE(sent.finished);
        EXPECT_EQ(sent.exitCode, 0) << utf8(sent.err);
        EXPECT_EQ(utf8(sent.out), "Compared: OK\n");
        const CliRun listed = runCli({u"list"_s, u"--port"_s, port});
        ASSERT_TRUE(listed.finished);
        EXPECT_EQ(listed.exitCode, 0) << utf8(listed.err);
        EXPECT_EQ(utf8(listed.out), utf8(kProgram.join(u'\n') + u'\n'));
    }
}

// The test plays the module on a pseudo-terminal: it answers what arrives as answer() says, until
// the command line has ended; what was sent is kept.
class FakeModule {
public:
    CliRun serve(const QStringList& arguments,
                 const std::function<void(const QByteArray& sent)>& answer) {
        QProcess process;
        startCli(process, arguments + QStringList{u"--port"_s, far.slavePath()});
        if (process.waitForStarted(5000)) {
            pid = process.processId();
            waitUntil(
                [&] {
                    sent += far.readAvailable();
                    answer(sent);
                    return process.state() == QProcess::NotRunning;
                },
                30'000);
            // What it wrote as it ended.
            sent += far.readAvailable();
        }
        return collectCli(process, process.state() == QProcess::NotRunning);
    }

    PseudoTerminal far;
    QByteArray sent;
    // The command line's process, for a signal sent to it.
    qint64 pid = 0;
};

// A module busy in a program: what it printed before is still waiting on the line, and it takes
// no notice of the wake-up. That is no answer, so nothing more is asked.
TEST_F(CliDialogues, WhatWaitsOnTheLineIsNoAnswer) {
    FakeModule module;
    ASSERT_TRUE(module.far.write("\r\n>? SN\r\nD1-OLD\r\n>"));
    const CliRun run = module.serve({u"sn"_s}, [](const QByteArray&) {});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2) << utf8(run.err);
    EXPECT_TRUE(run.err.startsWith(u"The Dalvo1 does not answer."_s)) << utf8(run.err);
    EXPECT_EQ(module.sent, "\r\n");
}

// A prompt that comes after "EDIT 1" went out but before its echo answers the line end before
// it; "NEW" waits for the echo, which never comes.
TEST_F(CliDialogues, ARequestIsAnsweredOnlyAfterItsEcho) {
    FakeModule module;
    bool woken = false;
    bool strayPrompt = false;
    const QString program = files_.write(u"prog.bas"_s, kProgram);
    const CliRun run = module.serve({u"send"_s, program}, [&](const QByteArray& sent) {
        if (!woken && sent.startsWith("\r\n")) {
            woken = true;
            module.far.write("\r\n>");
        }
        if (!strayPrompt && sent.contains("EDIT 1\r\n")) {
            strayPrompt = true;
            module.far.write(">");
        }
    });
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(strayPrompt);
    EXPECT_EQ(run.exitCode, 2) << utf8(run.err);
    EXPECT_TRUE(run.err.startsWith(u"The Dalvo1 does not answer."_s)) << utf8(run.err);
    EXPECT_FALSE(module.sent.contains("NEW")) << module.sent.toStdString();
}

// Ctrl+C while the lines go out: the transfer is aborted as its button would, so a bare line end
// ends the line the module was taking, and the run ends as interrupted.
TEST_F(CliDialogues, AnInterruptAbortsATransfer) {
    FakeModule module;
    const QString program = files_.write(u"prog.bas"_s, kProgram);
    const QByteArray firstLine = kProgram[0].toUtf8() + "\r\n";
    // Each request answered once, with its echo and the prompt; the first program line not.
    const std::pair<QByteArray, QByteArray> answers[] = {
        {"\r\n", "\r\n>"}, {"EDIT 1\r\n", "EDIT 1\r\n>>"}, {"NEW\r\n", "NEW\r\n>"}};
    qsizetype answered = 0;
    bool interrupted = false;
    const CliRun run = module.serve({u"send"_s, program}, [&](const QByteArray& sent) {
        if (answered < std::ssize(answers) && sent.endsWith(answers[answered].first))
            module.far.write(answers[answered++].second);
        if (!interrupted && sent.endsWith(firstLine)) {
            interrupted = true;
            ::kill(pid_t(module.pid), SIGINT);
        }
    });
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(interrupted) << module.sent.toStdString();
    EXPECT_EQ(run.exitCode, 130) << utf8(run.err);
    EXPECT_TRUE(run.err.contains(u"interrupted"_s)) << utf8(run.err);
    EXPECT_TRUE(module.sent.endsWith(firstLine + "\r\n")) << module.sent.toStdString();
}

// --line-end: every request and program line goes out ending in CR alone, or in CR LF as without
// the option. The module here echoes each line it takes and gives its prompt.
TEST_F(CliDialogues, LinesGoOutEndedAsChosen) {
    struct Case {
        const char* name;
        QStringList options;
        QByteArray end;
    };
    const Case cases[] = {
        {"cr", {u"--line-end"_s, u"cr"_s}, "\r"},
        {"crlf", {u"--line-end"_s, u"crlf"_s}, "\r\n"},
        {"the default", {}, "\r\n"},
    };
    // The comment's line goes in UTF-8, the other's string in the code page.
    const QString program = files_.write(u"prog.bas"_s, {kProgram[0], kProgram[2]});
    const QByteArray requests[] = {"", "EDIT 1", "NEW", kProgram[0].toUtf8(),
                                   "30 PRINT \"\x92\x6C\";I"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModule module;
        qsizetype answered = 0;
        const CliRun run =
            module.serve(QStringList{u"send"_s, program} + c.options, [&](const QByteArray& sent) {
                for (;;) {
                    const qsizetype end = sent.indexOf(c.end, answered);
                    if (end < 0)
                        return;
                    module.far.write(sent.mid(answered, end - answered) + "\r\n>>");
                    answered = end + c.end.size();
                }
            });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        QByteArray expected;
        for (const QByteArray& request : requests)
            expected += request + c.end;
        EXPECT_EQ(module.sent.toStdString(), expected.toStdString());
    }
}

TEST_F(CliDialogues, ExitCodesAndTheirMessages) {
    const QStringList gotoMissing = {u"10 GOTO 500"_s, u"20 PRINT 1"_s};
    // The module keeps the first 255 bytes of a line: the comment comes back cut short.
    const QStringList tooLong = {u"10 A=1 '"_s + QString(300, u'x')};
    struct Case {
        const char* name;
        Module module;
        QStringList program; // written to prog.bas when not empty
        QStringList arguments;
        int exitCode;
        const char* message;     // on standard error
        const char* output = ""; // how standard output begins; "" for nothing at all
    };
    const QStringList fiveLines = {u"10 A=1"_s, u"20 B=2"_s, u"30 C=3"_s, u"40 D=4"_s, u"50 E=5"_s};
    const Case cases[] = {
        {"a syntax error in a line",
         {"pty", QStringList{}},
         {u"10 PRINT 1"_s, u"20 HELLO"_s, u"30 PRINT 3"_s},
         {u"send"_s},
         1,
         "Syntax error in 20",
         "Sending was cut short: up to line 10 (1 / 4 lines)"},
        {"the same, device-paced",
         {"in-process", std::nullopt},
         {u"10 PRINT 1"_s, u"20 HELLO"_s},
         {u"send"_s, u"--paced"_s, u"device"_s},
         1,
         "Sending was stopped.",
         "Sending was cut short: up to line 10 (1 / 3 lines)"},
        {"a mute module",
         {"mute", QStringList{u"--mute"_s}},
         {},
         {u"sn"_s},
         2,
         "The Dalvo1 does not answer.\nIf a program is running, break it with Ctrl+C in term"},
        {"a mute module, sending",
         {"mute", QStringList{u"--mute"_s}},
         fiveLines,
         {u"send"_s},
         2,
         "The Dalvo1 does not answer."},
        {"the line dies mid-send",
         {"close-after", QStringList{u"--close-after"_s, u"40"_s}},
         fiveLines,
         {u"send"_s, u"--paced"_s, u"device"_s},
         2,
         "was lost",
         "Sending was cut short: up to line 30 (3 / 6 lines)"},
        {"a missing file",
         {"in-process", std::nullopt},
         {},
         {u"send"_s, u"nothing.bas"_s},
         3,
         "cannot read nothing.bas"},
        {"an unknown option",
         {"in-process", std::nullopt},
         {},
         {u"sn"_s, u"--bogus"_s},
         3,
         "Unknown option 'bogus'"},
        {"a bad baud rate",
         {"in-process", std::nullopt},
         {},
         {u"sn"_s, u"--baud"_s, u"fast"_s},
         3,
         "--baud needs a positive whole number"},
        {"a line end that is neither",
         {"in-process", std::nullopt},
         {},
         {u"sn"_s, u"--line-end"_s, u"lf"_s},
         3,
         "--line-end is cr or crlf"},
        {"a missing GOTO target",
         {"in-process", std::nullopt},
         gotoMissing,
         {u"send"_s},
         3,
         "prog.bas:1: GOTO 500"},
        {"the same, forced",
         {"in-process", std::nullopt},
         gotoMissing,
         {u"send"_s, u"--force"_s},
         0,
         "prog.bas:1: GOTO 500"},
        {"no line numbers",
         {"in-process", std::nullopt},
         {u"PRINT 1"_s},
         {u"send"_s},
         3,
         "no line numbers found; nothing was sent"},
        {"a difference found by --verify",
         {"in-process", std::nullopt},
         tooLong,
         {u"send"_s, u"--force"_s, u"--verify"_s},
         4,
         "prog.bas:1:",
         "Compared: NG, line 10 differs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments = c.arguments;
        if (!c.program.isEmpty())
            arguments.insert(1, files_.write(u"prog.bas"_s, c.program));
        arguments << u"--port"_s << portFor(c.module);
        const CliRun run = runCli(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << utf8(run.err);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << utf8(run.err);
        if (*c.output)
            EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(c.output))) << utf8(run.out);
        else
            EXPECT_TRUE(run.out.isEmpty()) << utf8(run.out);
    }
}

// A file that is no program text is never sent: one line says why, and the status is the one
// for a file that cannot be used.
TEST_F(CliDialogues, AFileThatIsNoProgramIsNotSent) {
    const QString picture = files_.path(u"logo.bas"_s);
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngPicture());
    }
    const CliRun run = runCli({u"send"_s, picture, u"--port"_s, u"sim"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, u"vessik-cli: "_s + picture +
                           u" is not a program text (a picture or another binary file); nothing "
                           u"was sent\n"_s);
    EXPECT_TRUE(run.out.isEmpty()) << utf8(run.out);
}

} // namespace
