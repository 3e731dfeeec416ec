#pragma once

#include <QString>
#include <QStringList>

// The recent-file list holds at most this many full paths, the most recent first.
inline constexpr qsizetype kRecentFileCount = 10;

// The list after makeFileListMenu(fname, sw): the first entry naming fname in any letter case
// leaves the list; sw above zero puts fname, spelled as given, at the top; entries beyond
// kRecentFileCount are dropped.
QStringList updatedFileList(const QStringList& fileList, const QString& fname, int sw);
