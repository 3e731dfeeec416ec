#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Ansi;
    bool hadByteOrderMark = false;
};

// Reads a text file's bytes: a byte-order mark selects UTF-8 or UTF-16 in either byte order.
// Without one, text that is valid UTF-8 and not plain ASCII is UTF-8 (what most editors write
// today), anything else is the ANSI code page.
DecodedText decodeTextFile(const QByteArray& bytes);

// The lines of a text: CR LF, LF and CR each end a line; a line end at the very end does not
// start another, empty line.
QStringList splitTextLines(const QString& text);
