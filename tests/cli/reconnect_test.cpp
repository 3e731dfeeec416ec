// run and term when the module's line goes away and comes back: a module the test plays on a
// pseudo-terminal, reached through a path that the test points at a new terminal once the
// module is plugged in again.

#include "cliprocess.h"

#include <pseudoterminal.h>
#include <utf8text.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The module behind a fixed path, unplugged and plugged in again by the test.
class PluggedModule {
public:
    PluggedModule() { plugIn(); }

    const QString& path() const { return path_; }
    QByteArray& received() { return received_; }

    // Waits until the module has received text since it was last plugged in.
    bool receives(const QByteArray& text) {
        return waitUntil([&] {
            received_ += far_->readAvailable();
            return received_.contains(text);
        });
    }
    bool answer(const QByteArray& bytes) { return far_->write(bytes); }

    // The cable pulled out: the terminal's far end closes and the path leads nowhere.
    void unplug() {
        far_->closeMaster();
        QFile::remove(path_);
    }
    void plugIn() {
        far_ = std::make_unique<PseudoTerminal>();
        received_.clear();
        QFile::link(far_->slavePath(), path_);
    }

private:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(u"dalvo1"_s);
    std::unique_ptr<PseudoTerminal> far_;
    QByteArray received_;
};

// vessik-cli running, its standard error gathered as it comes.
struct RunningCli {
    explicit RunningCli(const QStringList& arguments) {
        startCli(process, arguments);
        started = process.waitForStarted(5000);
    }
    bool says(const QString& text) {
        return waitUntil([&] {
                   err += QString::fromUtf8(process.readAllStandardError());
                   return err.contains(text) || process.state() == QProcess::NotRunning;
               }) &&
               err.contains(text);
    }
    bool prints(const QString& text) {
        return waitUntil([&] {
            out += QString::fromUtf8(process.readAllStandardOutput());
            return out.contains(text);
        });
    }
    CliRun finish() {
        CliRun run = finishCli(process);
        run.out = out + run.out;
        run.err = err + run.err;
        return run;
    }

    QProcess process;
    bool started = false;
    QString out;
    QString err;
};

// Each command gets the module talking, loses its line, and (with --reconnect) talks to the
// module again once it is back.
struct Command {
    const char* name;
    QStringList arguments;
    std::function<void(PluggedModule&, RunningCli&)> talk;
    std::function<void(PluggedModule&, RunningCli&)> talkAgain;
    const char* output;
};

const Command kRun = {
    "run",
    {u"run"_s},
    [](PluggedModule& module, RunningCli& cli) {
        ASSERT_TRUE(module.receives("RUN\r\n"));
        module.answer("RUN\r\n温度 21\r\n");
        ASSERT_TRUE(cli.prints(u"温度 21\n"_s));
    },
    // The program ran on while the line was away; its output and prompt end the run.
    [](PluggedModule& module, RunningCli&) { module.answer("温度 22\r\n>"); },
    "温度 21\n温度 22\n",
};

const Command kTerm = {
    "term",
    {u"term"_s},
    [](PluggedModule& module, RunningCli& cli) {
        cli.process.write("? SN\r");
        ASSERT_TRUE(module.receives("? SN\r"));
        module.answer("? SN\r\nD1-FIRST\r\n>");
        ASSERT_TRUE(cli.prints(u"D1-FIRST"_s));
    },
    [](PluggedModule& module, RunningCli& cli) {
        cli.process.write("? SN\r");
        ASSERT_TRUE(module.receives("? SN\r"));
        module.answer("? SN\r\nD1-BACK\r\n>");
        ASSERT_TRUE(cli.prints(u"D1-BACK"_s));
        cli.process.closeWriteChannel();
    },
    "? SN\r\nD1-FIRST\r\n>? SN\r\nD1-BACK\r\n>",
};

TEST(CliReconnect, WithTheOptionTheCommandOutlastsTheLoss) {
    for (const Command& command : {kRun, kTerm}) {
        SCOPED_TRACE(command.name);
        PluggedModule module;
        RunningCli cli(command.arguments +
                       QStringList{u"--reconnect"_s, u"--port"_s, module.path()});
        ASSERT_TRUE(cli.started);
        command.talk(module, cli);
        module.unplug();
        ASSERT_TRUE(cli.says(u"waiting for "_s + module.path())) << utf8(cli.err);
        module.plugIn();
        ASSERT_TRUE(cli.says(u"reconnected to "_s + module.path())) << utf8(cli.err);
        command.talkAgain(module, cli);
        const CliRun run = cli.finish();
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << utf8(run.err);
        EXPECT_EQ(utf8(run.out), command.output);
        EXPECT_TRUE(run.err.contains(u"was lost"_s)) << utf8(run.err);
    }
}

TEST(CliReconnect, WithoutTheOptionALossEndsTheCommand) {
    for (const Command& command : {kRun, kTerm}) {
        SCOPED_TRACE(command.name);
        PluggedModule module;
        RunningCli cli(command.arguments + QStringList{u"--port"_s, module.path()});
        ASSERT_TRUE(cli.started);
        command.talk(module, cli);
        module.unplug();
        const CliRun run = cli.finish();
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << utf8(run.err);
        EXPECT_TRUE(run.err.contains(u"was lost"_s)) << utf8(run.err);
        EXPECT_FALSE(run.err.contains(u"waiting for"_s)) << utf8(run.err);
    }
}

} // namespace
