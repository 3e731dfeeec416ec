#include <core/manual/reffile.h>
#include <core/text/textfile.h>

#include <QCollator>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString refFilePattern() {
    return u"Dalvo*_ソフトウェアリファレンスマニュアル_*.txt"_s;
}

bool isRefFileName(const QString& fileName) {
    static const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(refFilePattern()),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

QString pickRefFileName(const QStringList& fileNames, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Versions are text here: numeric ordering would turn "1.10" after "1.9" and pick another
    // manual than the workbench has always picked.
    collator.setNumericMode(false);
    QString last;
    for (const QString& name : fileNames) {
        if (isRefFileName(name) && (last.isEmpty() || collator.compare(last, name) <= 0))
            last = name;
    }
    return last;
}

QString pickRefFilePath(const QList<FolderFiles>& folders) {
    QStringList names;
    for (const FolderFiles& listing : folders)
        names += listing.fileNames;
    const QString name = pickRefFileName(names);
    if (name.isEmpty())
        return {};
    for (const FolderFiles& listing : folders) {
        if (listing.fileNames.contains(name))
            return QDir(listing.folder).filePath(name);
    }
    return {};
}

QStringList refTextLines(const QByteArray& bytes) {
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArrayView text(bytes);
    if (const auto marked = byteOrderMarkEncoding(text)) {
        encoding = *marked;
        text = text.sliced(byteOrderMark(encoding).size());
    }
    return splitTextLines(decodeText(text, encoding));
}
