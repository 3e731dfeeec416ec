#pragma once

#include <core/files/programfile.h>

#include <QString>
#include <QStringList>

// Where text that was about to be discarded unsaved is kept: a folder of time-stamped files in
// the user's data folder, the newest ones kept. Returns the file written, empty when writing
// failed (the folder cannot be made, the disk is full).
QString keepRecoveredText(const QStringList& lines, const ProgramFileFormat& programFormat);

// The folder recovered texts go to.
QString recoveryFolder();
