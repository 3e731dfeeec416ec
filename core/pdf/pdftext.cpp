/*
 * Builds the plain-text file made from a PDF and the messages around it. pdfTextFileName and
 * pdfTextFilePath give the file's name and folder from the PDF's path. pageTextFromLayout turns
 * each page's laid-out engine text into compact lines, and pdfTextFileBytes joins those pages into
 * one UTF-8 byte array. pdfCreatedMessage and pdfFailureMessage build the messages the user sees,
 * with CR between their lines.
 */
#include <core/pdf/pdftext.h>

#include <core/text/textfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString pdfTextFileName(const QString& pdfPath) {
    const QString name = QFileInfo(pdfPath).fileName();
    // Only the file name is searched, so a dot in a folder name never cuts the result; a name with
    // no dot gives -1 and is kept whole, and ".profile" has its dot at 0 and gives ".txt".
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + u".txt"_s;
}

QString pdfTextFilePath(const QString& pdfPath, const QString& folder) {
    return QDir(folder).filePath(pdfTextFileName(pdfPath));
}

QString pdfCreatedMessage(const QString& textPath, bool besidePrograms) {
    if (besidePrograms)
        return PdfTexts::kCreated;
    // CR breaks the message's lines, and the path is shown with the platform's own separators.
    return PdfTexts::kCreated + u'\r' + QDir::toNativeSeparators(textPath);
}

QString pageTextFromLayout(QStringView laidOut) {
    QString text;
    text.reserve(laidOut.size());
    for (const QStringView line : laidOut.tokenize(u'\n')) {
        bool started = false;
        bool blankBefore = false;
        for (const QChar c : line) {
            if (c == u' ') {
                // A blank counts only once a visible character has come, so blanks that lead a
                // line are dropped; blanks that end it set the flag, but nothing follows to write
                // them.
                blankBefore = started;
                continue;
            }
            // The first visible character of each line after the first opens a CR LF, and later
            // ones get one blank for a run of any length: "  A   B  " gives "A B", and a line of
            // blanks alone writes nothing.
            if (!started && !text.isEmpty())
                text += u"\r\n"_s;
            else if (blankBefore)
                text += u' ';
            // A typesetter sets "fi", "ffl" and the like as one glyph; they read as their letters,
            // so that a search for "first" finds the word.
            if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06)
                text += c.decomposition();
            else
                text += c;
            started = true;
            blankBefore = false;
        }
    }
    return text;
}

QByteArray pdfTextFileBytes(const QStringList& pageTexts) {
    // Pages "a" and "b" give the mark, then "a\r\nb\r\n".
    QByteArray bytes = byteOrderMark(TextEncoding::Utf8);
    for (const QString& page : pageTexts) {
        bytes += encodeText(page, TextEncoding::Utf8);
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Maps each failure to its message, translated in the "PdfText" context; a value outside the enum
// gives an empty string.
QString failureText(PdfFailure failure) {
    switch (failure) {
    case PdfFailure::NotFound:
        return QCoreApplication::translate("PdfText", "PDF ファイルが見つかりません．");
    case PdfFailure::NotPdf:
        return QCoreApplication::translate(
            "PdfText",
            "PDF ファイルとして読めません．ファイルが壊れているか，PDF ファイルではありません．");
    case PdfFailure::PasswordProtected:
        return QCoreApplication::translate(
            "PdfText", "パスワードで保護された PDF ファイルからは文字列を抽出できません．");
    case PdfFailure::UnsupportedSecurity:
        return QCoreApplication::translate(
            "PdfText", "この PDF ファイルのセキュリティ方式には対応していません．");
    case PdfFailure::Unreadable:
        return QCoreApplication::translate("PdfText", "PDF ファイルを読み込めませんでした．");
    case PdfFailure::NotWritten:
        return QCoreApplication::translate("PdfText", "TEXT ファイルを書き込めませんでした．");
    }
    return {};
}

} // namespace

QString pdfFailureMessage(PdfFailure failure, const QString& path, const QString& reason) {
    // The path always follows on its own line, and the reason is added only when one is given.
    QString message = failureText(failure) + u'\r' + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        message += u'\r' + reason;
    return message;
}
