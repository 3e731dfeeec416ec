#pragma once

#include "eventwait.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// dalvo1-sim as a child process serving the simulated module on a pseudo-terminal.
class SimProcess {
public:
    ~SimProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Starts it; returns the terminal path it prints first, empty when it did not start.
    QString start(const QStringList& arguments = {}) {
        process_.start(QStringLiteral(VESSIK_BIN_DIR "/dalvo1-sim"), arguments);
        if (!process_.waitForStarted(5000))
            return {};
        waitUntil(
            [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; });
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }

    QProcess& process() { return process_; }

private:
    QProcess process_;
};
