#pragma once

#include <core/files/programfilereading.h>

#include <QString>
#include <QStringList>

#include <functional>

#include <optional>

class QIODevice;
class QWidget;

// Program files on disk, as both programs' editors read and write them. A file that cannot be read
// or written, or that is no program text, is reported to the user with its path and the reason,
// and nothing changes.

std::optional<ProgramFileReading> readProgramFile(const QString& path);

// Whether a program may be saved under path: yes when no file has that name, otherwise the
// user's answer to the overwrite question.
bool mayOverwrite(QWidget* owner, const QString& path);

// Written beside the file and renamed over it: a failed save leaves the old file whole.
bool writeProgramFile(const QString& path, const QStringList& lines,
                      const ProgramFileFormat& format);

// Any other file the user saves (console text, a plot's picture or readings), the same way;
// write says whether everything went out. A failure is reported with the path and the reason.
bool writeFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write);
