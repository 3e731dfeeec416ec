#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The manual text file made from a PDF: where it goes, what it holds, and what the user is told.

// Why a PDF's text file was not made. The engine's reasons come first, then the file's own.
enum class PdfFailure {
    NotFound,            // no such file
    NotPdf,              // damaged, or not a PDF at all
    PasswordProtected,   // needs a password, and none is asked for
    UnsupportedSecurity, // a security scheme the engine does not know
    Unreadable,          // the engine refused it for a reason of its own
    NotWritten,          // the text file could not be written
};

namespace PdfTexts {

// The question keeps its single LF: that is how the command has always broken the line.
inline const QString kOverwriteQuestion =
    QStringLiteral("すでに同名のファイルが存在します．\n上書きしますか？");
inline const QString kCreated = QStringLiteral("TEXT ファイルを作成しました．");

} // namespace PdfTexts

// The text file's name: the PDF's file name with its last extension replaced by ".txt" (a name
// without one gets ".txt" added), so "manual_1.2.pdf" gives "manual_1.2.txt".
QString pdfTextFileName(const QString& pdfPath);

// The text file's path in folder, one of the folders the manual discovery looks in; never beside
// the PDF.
QString pdfTextFilePath(const QString& pdfPath, const QString& folder);

// A page's text as the file keeps it, from the engine's text laid out as on the page: each line
// without the blanks the layout pads it with (none at its ends, a run of them between two words
// as one blank, so a heading reads the same in the contents and above its section), lines of
// blanks alone dropped, the others broken by CR LF with none after the last. Only the ASCII
// blank is padding; a full-width blank is text. Latin ligatures (ﬁ, ﬄ…) are spelt out.
QString pageTextFromLayout(QStringView laidOut);

// The file's bytes: a UTF-8 byte-order mark, then each page's text followed by CR LF, also the
// last; the engine's line breaks inside a page are kept. No pages give the mark alone.
QByteArray pdfTextFileBytes(const QStringList& pageTexts);

// The message once the file is written: kCreated alone for a file beside the programs, where the
// command has always put it; elsewhere the path follows on a line of its own, so the user knows
// where to find it.
QString pdfCreatedMessage(const QString& textPath, bool besidePrograms);

// The message for a failure: what went wrong, then the file it concerns on a line of its own,
// then the system's reason when there is one. A CR breaks the lines, as in the other messages.
QString pdfFailureMessage(PdfFailure failure, const QString& path, const QString& reason = {});
