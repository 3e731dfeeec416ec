#pragma once

#include <core/device/linkflags.h>

#include <QByteArrayView>
#include <QString>

// Which of the lines the module sends are readings to plot. What the module prints for the
// workbench's own asking is not: a program going out or listed back, the serial number (the
// dialogue's flags and its step say when one runs), the module's echo of the line the user just
// typed or the workbench just sent, which holds the numbers of "10 FOR I=0 TO 500" but no
// reading, and the faults it reports, which carry the date and time they came.
class PlotFeed {
public:
    // The bytes that went out, line end and all.
    void sent(QByteArrayView bytes);
    // Whether a received line is a reading; dialogueRuns while "SN>" or "Load LIST" waits for its
    // answer.
    // The line that comes first after a send is its echo when it reads the same, with or without
    // the prompt it was typed at; either way the next line is taken on its own.
    bool isReading(const QString& line, const LinkFlags& flags, bool dialogueRuns);

private:
    QString awaitedEcho_;
};
