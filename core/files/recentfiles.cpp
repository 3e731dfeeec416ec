#include <core/files/recentfiles.h>

#include <algorithm>

QStringList updatedFileList(const QStringList& fileList, const QString& path, RecentChange change) {
    QStringList list = fileList;
    // Case folding rather than a collator: a collator also equates full- and half-width letters
    // and hiragana with katakana, and those name different files.
    const auto listed = std::find_if(list.begin(), list.end(), [&](const QString& entry) {
        return entry.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (listed != list.end())
        list.erase(listed);
    if (change == RecentChange::PutFirst)
        list.prepend(path);
    if (list.size() > kRecentFileCount)
        list.resize(kRecentFileCount);
    return list;
}
