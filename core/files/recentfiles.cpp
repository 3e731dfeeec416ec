#include <core/files/recentfiles.h>

#include <algorithm>

QStringList updatedFileList(const QStringList& fileList, const QString& fname, int sw) {
    QStringList list = fileList;
    // Case folding rather than a collator: a collator also equates full- and half-width letters
    // and hiragana with katakana, and those name different files.
    const auto listed = std::find_if(list.begin(), list.end(), [&](const QString& path) {
        return path.compare(fname, Qt::CaseInsensitive) == 0;
    });
    if (listed != list.end())
        list.erase(listed);
    if (sw > 0)
        list.prepend(fname);
    if (list.size() > kRecentFileCount)
        list.resize(kRecentFileCount);
    return list;
}
