#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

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

// The encoding named by a byte-order mark at the start of the bytes, if they start with one.
std::optional<TextEncoding> byteOrderMarkEncoding(QByteArrayView bytes);

// UTF-16 without a byte-order mark, recognised by its zero bytes: program lines, keys and line
// ends are mostly ASCII, so one byte of most units is zero, always on the same side (odd offsets
// little-endian, even ones big-endian). Binary data has its zeros anywhere.
std::optional<TextEncoding> unmarkedUtf16Encoding(QByteArrayView bytes);

// The byte-order mark of an encoding; the ANSI code page has none.
QByteArray byteOrderMark(TextEncoding encoding);

// Text in an encoding, without a byte-order mark; a mark at the start of the bytes is text.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);
QByteArray encodeText(QStringView text, TextEncoding encoding);
