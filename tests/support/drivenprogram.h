#pragma once

#include "eventwait.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// A real program in its driven mode (Vessik --drive, Vessik2 with VESSIK2_DRIVE): commands go to
// its standard input, one a line, and its reports come back from its standard output, one a
// line ("pong", "message TEXT", "done COMMAND", …; ui/drivenmode.h).
class DrivenProgram {
public:
    DrivenProgram() = default;
    ~DrivenProgram() { stop(); }

    // Ends the program if it still runs.
    void stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Starts the program and waits until it answers.
    bool start(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { collect(); });
        process_.start(program, arguments);
        return process_.waitForStarted(10000) && pingMs(20000) >= 0;
    }

    void command(const QString& line) { process_.write((line + u'\n').toUtf8()); }

    // The first report from `from` on that starts with prefix, waiting up to timeoutMs for it.
    QString waitFor(const QString& prefix, int timeoutMs = 10000, qsizetype from = 0) {
        QString found;
        waitUntil(
            [&] {
                for (qsizetype i = from; i < reports_.size(); ++i) {
                    if (reports_[i].startsWith(prefix)) {
                        found = reports_[i];
                        return true;
                    }
                }
                return process_.state() == QProcess::NotRunning;
            },
            timeoutMs);
        return found;
    }

    // Runs a command and waits for its "done" report.
    bool run(const QString& line, int timeoutMs = 10000) {
        const qsizetype from = reports_.size();
        command(line);
        const QString verb = line.section(u' ', 0, 0);
        return !waitFor(QStringLiteral("done ") + verb, timeoutMs, from).isEmpty();
    }

    // A command that answers with one report, and that report.
    QString ask(const QString& line, const QString& prefix, int timeoutMs = 10000) {
        const qsizetype from = reports_.size();
        command(line);
        return waitFor(prefix, timeoutMs, from);
    }

    // The reports a command gives before its "done" report, each without the prefix.
    QStringList askAll(const QString& line, const QString& prefix, int timeoutMs = 10000) {
        const qsizetype from = reports_.size();
        if (!run(line, timeoutMs))
            return {};
        QStringList found;
        for (qsizetype i = from; i < reports_.size(); ++i) {
            if (reports_[i].startsWith(prefix))
                found << reports_[i].mid(prefix.size());
        }
        return found;
    }

    // Milliseconds until the program answered a ping; -1 when it did not within timeoutMs.
    qint64 pingMs(int timeoutMs = 10000) {
        QElapsedTimer clock;
        clock.start();
        return ask(QStringLiteral("ping"), QStringLiteral("pong"), timeoutMs).isEmpty()
                   ? -1
                   : clock.elapsed();
    }

    // Every message box shown so far.
    QStringList messages() const {
        QStringList texts;
        for (const QString& report : reports_) {
            if (report.startsWith(QStringLiteral("message ")))
                texts << report.mid(8);
        }
        return texts;
    }

    // Closes the window as a user does and checks that the program ended by itself, cleanly.
    ::testing::AssertionResult quits() {
        command(QStringLiteral("quit"));
        if (!waitUntil([&] { return process_.state() == QProcess::NotRunning; }, 20000)) {
            process_.kill();
            process_.waitForFinished(5000);
            return ::testing::AssertionFailure() << "still running";
        }
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
            return ::testing::AssertionFailure()
                   << "status " << process_.exitStatus() << ", code " << process_.exitCode() << "\n"
                   << process_.readAllStandardError().right(2000).toStdString();
        return ::testing::AssertionSuccess();
    }

    QProcess& process() { return process_; }
    const QStringList& reports() const { return reports_; }

private:
    void collect() {
        buffer_ += process_.readAllStandardOutput();
        for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
            reports_ << QString::fromUtf8(buffer_.left(end));
            buffer_.remove(0, end + 1);
        }
    }

    QProcess process_;
    QByteArray buffer_;
    QStringList reports_;
};
