#include <core/manual/reffile.h>
#include <core/text/textfile.h>

#include <QCollator>
#include <QDir>
#include <QLocale>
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

QString pickRefFileName(const QStringList& fileNames) {
    // The order is the one the manual's users' systems give, Japanese and case-insensitive, and
    // never the process's own: under the C locale a collator compares code units, and "_1_x"
    // would come after "_10".
    QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Versions are text here: numeric ordering would turn "1.10" after "1.9" and pick another
    // manual than the workbench has always picked.
    collator.setNumericMode(false);
    // Names equal but for letter case are told apart by code units, so the pick does not depend
    // on the order the folder lists them in.
    const auto comesLater = [&](const QString& name, const QString& than) {
        const int order = collator.compare(name, than);
        return order > 0 || (order == 0 && name.compare(than) > 0);
    };
    QString last;
    for (const QString& name : fileNames) {
        if (isRefFileName(name) && (last.isEmpty() || comesLater(name, last)))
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
