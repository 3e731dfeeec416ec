#pragma once

#include <core/text/textfile.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// What goes between two lines of a program file.
enum class LineEndStyle { CrLf, Lf, Cr, LineSeparator };

// How a program file was written, so that saving it again writes it the same way. The default is
// what a program is saved in before any file has been read: the ANSI code page, no byte-order
// mark, CR LF.
struct ProgramFileFormat {
    TextEncoding encoding = TextEncoding::Ansi;
    bool byteOrderMark = false;
    LineEndStyle lineEnd = LineEndStyle::CrLf;

    friend bool operator==(const ProgramFileFormat&, const ProgramFileFormat&) = default;
};

struct ProgramText {
    QStringList lines;
    ProgramFileFormat format;
};

// A program file's whole text as read, line ends and all, and how it was written.
struct DecodedProgramFile {
    QString text;
    ProgramFileFormat format;
};

// Reads a program file. A byte-order mark names UTF-8 or UTF-16 in either byte order; zero bytes
// on one side of most byte pairs make UTF-16 without a mark. Otherwise the first byte above 0x7F
// decides, wherever in the file it stands: when it starts a complete, valid UTF-8 sequence the
// file is UTF-8, otherwise the ANSI code page; a file without such a byte is plain ASCII and
// counts as the ANSI code page.
// The line-end style is LineSeparator when a U+2028 was seen, else Cr when only CRs were, Lf
// when only LFs were, and CrLf otherwise (CR LF pairs, mixed ends, or no line end at all).
// A final line end gives an empty last line; an empty file gives no lines.
DecodedProgramFile decodeProgramFileText(const QByteArray& bytes);
ProgramText decodeProgramFile(const QByteArray& bytes);

// Writes the lines in the format, the line end between lines and none after the last, so that
// the lines and format read from a file give back the file's own bytes. Characters the ANSI
// code page lacks are written as "?".
QByteArray encodeProgramFile(const QStringList& lines, const ProgramFileFormat& format);

// The lines of a text as the editor or a file holds it: CR LF, LF, CR and U+2028 each end a
// line, and a line end at the very end leaves an empty last line. An empty text has no lines.
QStringList splitProgramText(const QString& text);
