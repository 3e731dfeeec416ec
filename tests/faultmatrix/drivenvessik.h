#pragma once

#include "eventwait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The real Vessik program, offscreen, taking commands on its standard input and reporting its
// boxes and state on its standard output (its --drive mode). Each instance has a folder of its
// own for the settings, files and the runtime folder of the link between the programs.
class DrivenVessik {
public:
    DrivenVessik() = default;
    ~DrivenVessik() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Vessik.ini")); }
    QString runtimeFolder() const { return path(QStringLiteral("runtime")); }

    // The program is started from this folder instead of the build's, so the files it looks for
    // beside itself (command list, manual, viewer) are the test's.
    void useOwnProgramFolder() {
        const QString copy = path(QStringLiteral("Vessik"));
        QFile::copy(QStringLiteral(VESSIK_BIN_DIR "/Vessik"), copy);
        program_ = copy;
    }

    bool start(const QStringList& arguments = {}) {
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { collect(); });
        process_.start(program_, QStringList{QStringLiteral("--drive"),
                                             QStringLiteral("--settings"), settingsPath()} +
                                     arguments);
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

    // Milliseconds until the window answered a ping; -1 when it did not within timeoutMs.
    qint64 pingMs(int timeoutMs = 10000) {
        QElapsedTimer clock;
        clock.start();
        return ask(QStringLiteral("ping"), QStringLiteral("pong"), timeoutMs).isEmpty()
                   ? -1
                   : clock.elapsed();
    }

    // The window has caught up with whatever happened (within settleMs) and then answers within
    // 100 ms; the best of three pings counts, so one scheduling hiccup of the test machine does
    // not decide it.
    ::testing::AssertionResult answersPromptly(int settleMs = 30000) {
        if (pingMs(settleMs) < 0)
            return ::testing::AssertionFailure() << "no answer within " << settleMs << " ms";
        qint64 best = -1;
        for (int i = 0; i < 3; ++i) {
            const qint64 ms = pingMs(1000);
            if (ms >= 0 && (best < 0 || ms < best))
                best = ms;
        }
        if (best < 0 || best > 100)
            return ::testing::AssertionFailure() << "answered in " << best << " ms";
        return ::testing::AssertionSuccess() << best << " ms";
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

    // One field of the "state" report, e.g. "sending".
    QString state(const QString& field) {
        const QString report = ask(QStringLiteral("state"), QStringLiteral("state "));
        const QRegularExpression pattern(field + QStringLiteral("=(\\S*)"));
        return pattern.match(report).captured(1);
    }

    QString editorText() { return ask(QStringLiteral("text"), QStringLiteral("text ")); }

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

    QTemporaryDir folder_;
    QString program_ = QStringLiteral(VESSIK_BIN_DIR "/Vessik");
    QProcess process_;
    QByteArray buffer_;
    QStringList reports_;
};
