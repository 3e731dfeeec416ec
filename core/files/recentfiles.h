#pragma once

#include <QString>
#include <QStringList>

// The recent-file list holds at most this many full paths, the most recent first.
inline constexpr qsizetype kRecentFileCount = 10;

// What becomes of a path in the recent-file list: it goes to the top (opened or saved), or it
// leaves the list (its file is gone).
enum class RecentChange { PutFirst, Remove };

// The list after the change: the first entry naming path in any letter case leaves the list;
// PutFirst puts path, spelled as given, at the top; entries beyond kRecentFileCount are dropped.
QStringList updatedFileList(const QStringList& fileList, const QString& path, RecentChange change);
