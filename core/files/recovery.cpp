/*
 * Decides when unsaved editor text must be kept, and names and prunes the files it is kept in.
 * Recovery names carry fixed-width time stamps and copy names carry the process id. The regular
 * expressions accept only names of exactly those shapes.
 */
#include <core/files/recovery.h>

#include <core/text/textrules.h>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

bool textNeedsRecovery(const QString& editorText, const QString& storedText) {
    // The texts are compared as lines, so "a\r\nb" against "a\nb" needs no recovery. Text that
    // trimText leaves empty never needs it.
    return !trimText(editorText).isEmpty() &&
           splitProgramText(editorText) != splitProgramText(storedText);
}

QString recoveryFileName(const QDateTime& stamp) {
    return u"recovered-"_s + stamp.toString(u"yyyyMMdd-HHmmss-zzz"_s) + u".bas"_s;
}

QString unsavedCopyName(qint64 processId) {
    return u"unsaved-%1.bas"_s.arg(processId);
}

QString unsavedCopyLockName(const QString& copyName) {
    // The last four characters, ".bas" in the names unsavedCopyName makes, are dropped:
    // "unsaved-42.bas" becomes "unsaved-42.lock".
    return copyName.first(copyName.size() - 4) + u".lock"_s;
}

bool isUnsavedCopyName(const QString& name) {
    static const QRegularExpression copyName(u"\\Aunsaved-[0-9]+\\.bas\\z"_s);
    return copyName.match(name).hasMatch();
}

ProgramFileFormat recoveryFileFormat(const ProgramFileFormat& programFormat) {
    return {TextEncoding::Utf8, true, programFormat.lineEnd};
}

QStringList recoveryFilesToDelete(const QStringList& names) {
    static const QRegularExpression recoveryName(
        u"\\Arecovered-[0-9]{8}-[0-9]{6}-[0-9]{3}\\.bas\\z"_s);
    QStringList recovered;
    for (const QString& name : names) {
        if (recoveryName.match(name).hasMatch())
            recovered << name;
    }
    if (recovered.size() <= kRecoveryFilesKept)
        return {};
    // The fixed-width digits make text order equal time order, so the oldest come first. With 23
    // matching names, the 3 oldest are returned.
    std::sort(recovered.begin(), recovered.end());
    recovered.resize(recovered.size() - kRecoveryFilesKept);
    return recovered;
}
