#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

// The console's session file: the lines that no longer fit in memory, oldest first, one record a
// line in UTF-8: when it came, a TAB, the line. "2026-12-13 09:41:07.250<TAB>>LIST"; a line of
// the user's typing has "-" for its time. A line never holds a line break of its own; one that
// did would split into two records, so it is written with blanks instead.
QByteArray spillRecord(qint64 localMs, QStringView text);

struct SpillLine {
    qint64 time; // ConsoleLines::kNoTime when none
    QString text;
};
// A record without its line feed.
SpillLine readSpillRecord(QByteArrayView record);

// The session file of a window: its process and when it started, so two windows never share one.
QString spillFileName(qint64 processId, const QDateTime& started);
// Whether a name is a session file's.
bool isSpillFileName(const QString& name);
// A session file left by a window that did not close normally goes after this long.
inline constexpr qint64 kSpillFileKeptDays = 7;
bool isStaleSpillFile(const QDateTime& lastModified, const QDateTime& now);
