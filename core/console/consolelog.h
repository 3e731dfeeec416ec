#pragma once

#include <core/text/uitext.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The console menu's log item, while not logging and while logging.
inline constexpr UiText kStartLogCaption{"ConsoleLog",
                                         QT_TRANSLATE_NOOP("ConsoleLog", "ログ記録を開始...")};
inline constexpr UiText kStopLogCaption{"ConsoleLog",
                                        QT_TRANSLATE_NOOP("ConsoleLog", "ログ記録を停止")};

// The console's log file: one line per console line, stamped with when it was shown, in UTF-8.
// "2026-12-13 09:41:07.250<TAB>>LIST". A line of the module's own never holds a line break, so
// each log line is one console line.
QByteArray consoleLogLine(const QDateTime& when, const QString& line);

// The name the log and save dialogs propose: "Vessik-console-20261213-094107.log" (or ".txt").
QString consoleFileName(const QDateTime& when, const QString& extension);

// The console's whole text as saved to a file: UTF-8, each line ended by a line feed.
QByteArray consoleFileText(const QString& plainText);
