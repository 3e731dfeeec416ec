#pragma once

#include <core/files/programfile.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

// Editor text that was never saved is written to a recovery folder before it is replaced or the
// program ends, so an open, reopen, drop, listing or exit cannot lose the user's work. While the
// program runs, unsaved text is also copied there now and then, so that not even a crash loses
// more than the last moments of work.

// The folder inside the user's data folder.
inline QString recoveryFolderName() {
    return QStringLiteral("recovered");
}

// The newest recovery files kept; older ones are deleted.
inline constexpr qsizetype kRecoveryFilesKept = 20;

// How long unsaved text waits before its copy is written: the first change after a save starts
// the wait, so a crash loses at most this much typing.
inline constexpr int kUnsavedCopyDelayMs = 5000;

// The copy a running program keeps of its unsaved text, named for the process so that programs
// running side by side keep their own; a lock file of the same name says the program still runs.
QString unsavedCopyName(qint64 processId);
QString unsavedCopyLockName(const QString& copyName);
// Whether a file name is such a copy's.
bool isUnsavedCopyName(const QString& name);

// The list of recovery files written without the user being asked (the program was ended by the
// desktop, or crashed), which the next start names; one full path a line.
inline QString untoldRecoveriesName() {
    return QStringLiteral("untold.txt");
}

// Whether the editor text holds work that would be lost: it differs from the text last loaded
// or saved, line ends aside, and is not blank.
bool textNeedsRecovery(const QString& editorText, const QString& storedText);

// The name of a recovery file written at the time stamp, taken as given (local time is what
// the user recognises): "recovered-20261213-001500-123.bas". Names sort as their time stamps
// do; when a name is taken already, the next millisecond's name keeps that order.
QString recoveryFileName(const QDateTime& stamp);

// UTF-8 with a byte-order mark, so that any text comes back as written whatever the program's
// own file was in; the line ends are kept.
ProgramFileFormat recoveryFileFormat(const ProgramFileFormat& programFormat);

// The recovery files among the names of the folder's files that are to be deleted so that the
// newest kRecoveryFilesKept remain. Other names are never chosen.
QStringList recoveryFilesToDelete(const QStringList& names);
