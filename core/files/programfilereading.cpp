#include <core/files/programfilereading.h>

#include <algorithm>

namespace {

bool moreThanOnePercent(qsizetype part, qsizetype whole) {
    return part * 100 > whole;
}

bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u == 0x7F)
        return true;
    return u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f' && u != u'\x1B';
}

qsizetype controlCharacters(QStringView text) {
    if (text.endsWith(u'\x1A'))
        text.chop(1);
    return std::count_if(text.begin(), text.end(), isControlCharacter);
}

// How the encoding writes U+FFFD itself: a file may hold that character like any other, and only
// the stand-ins the decoder put in are bytes it could not read.
QByteArray replacementCharacterIn(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBF\xBD");
    case TextEncoding::Utf16LE:
        return QByteArrayLiteral("\xFD\xFF");
    case TextEncoding::Utf16BE:
        return QByteArrayLiteral("\xFF\xFD");
    case TextEncoding::Ansi:
        break;
    }
    return {};
}

qsizetype undecodableBytes(QStringView text, QByteArrayView bytes, TextEncoding encoding) {
    const qsizetype standIns = text.count(QChar::ReplacementCharacter);
    if (standIns == 0)
        return 0;
    const QByteArray own = replacementCharacterIn(encoding);
    return std::max<qsizetype>(0, standIns - (own.isEmpty() ? 0 : bytes.count(own)));
}

// Counted as splitProgramText ends lines: CR LF is one end of its own kind.
bool lineEndsMixed(QStringView text) {
    bool crLf = false, cr = false, lf = false, separator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            const bool pair = i + 1 < text.size() && text[i + 1] == u'\n';
            (pair ? crLf : cr) = true;
            i += pair ? 1 : 0;
        } else if (c == u'\n') {
            lf = true;
        } else if (c == u'\u2028') {
            separator = true;
        }
    }
    return int(crLf) + int(cr) + int(lf) + int(separator) > 1;
}

bool isUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

} // namespace

ProgramFileReading readProgramFileBytes(const QByteArray& bytes) {
    ProgramFileReading reading;
    const DecodedProgramFile decoded = decodeProgramFileText(bytes);
    const ProgramFileFormat& format = decoded.format;
    reading.program.format = format;
    if (!isUtf16(format.encoding) && bytes.contains('\0'))
        reading.notText = NotProgramText::Binary;
    else if (moreThanOnePercent(controlCharacters(decoded.text), decoded.text.size()))
        reading.notText = NotProgramText::ControlCharacters;
    else if (!isUtf16(format.encoding) &&
             moreThanOnePercent(undecodableBytes(decoded.text, bytes, format.encoding),
                                bytes.size()))
        reading.notText = NotProgramText::Undecodable;
    if (reading.notText)
        return reading;
    reading.program.lines = splitProgramText(decoded.text);
    reading.lineEndsMixed = lineEndsMixed(decoded.text);
    // With one kind of line end the lines join back into this very text, so the text alone
    // decides whether a save gives back the file.
    const QByteArray mark = format.byteOrderMark ? byteOrderMark(format.encoding) : QByteArray();
    reading.replaced = mark + encodeText(decoded.text, format.encoding) != bytes;
    return reading;
}
