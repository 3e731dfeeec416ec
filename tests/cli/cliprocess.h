#pragma once

#include "eventwait.h"
#include "programcopy.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// vessik-cli as a script runs it: arguments, perhaps standard input, then its exit code and both
// streams. A run that does not end within the bound is killed and reported as unfinished.
struct CliRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// How a run is started. The face follows the locale, so the runs speak English unless a test
// asks for another.
struct CliStart {
    QString lang = QStringLiteral("en_US.UTF-8");
    // The program to run; by default a copy of the build's own (programcopy.h) that every run of
    // the test program shares, with no settings file beside it.
    const ProgramCopy* program = nullptr;
    // What standard input gives; it ends after it.
    QByteArray input;
};

inline const ProgramCopy& sharedCliCopy() {
    static const ProgramCopy copy(QStringLiteral("vessik-cli"));
    return copy;
}

// The runs of one test program share a cache folder of their own (where cut transfers are kept)
// and a configuration folder with nothing in it, never the user's.
inline void startCli(QProcess& process, const QStringList& arguments, const CliStart& start = {}) {
    static const QTemporaryDir home;
    QProcessEnvironment environment = environmentInLanguage(start.lang);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.start((start.program ? *start.program : sharedCliCopy()).path(), arguments);
}

// What a run left behind once it ended or was given up on: finished tells which; an unfinished
// run is killed.
inline CliRun collectCli(QProcess& process, bool finished) {
    CliRun run;
    run.finished = finished;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline CliRun finishCli(QProcess& process, int timeoutMs = 30'000) {
    return collectCli(
        process, process.waitForStarted(5000) &&
                     waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs));
}

inline CliRun runCli(const QStringList& arguments, const CliStart& start = {}) {
    QProcess process;
    startCli(process, arguments, start);
    if (!start.input.isEmpty())
        process.write(start.input);
    process.closeWriteChannel();
    return finishCli(process);
}

// Program files for a run, in a folder of their own.
class ProgramFiles {
public:
    // Writes the lines as a program file with CR LF line ends, in UTF-8; returns its path.
    QString write(const QString& name, const QStringList& lines) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
