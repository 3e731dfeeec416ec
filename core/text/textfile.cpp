/*
 * Converts between a text file's bytes and its text. decodeTextFile takes the encoding from a
 * byte-order mark and strips the mark, or else tries UTF-8 and falls back to the ANSI code page.
 * decodeText and encodeText send the code page to fromAnsi and toAnsi and the Unicode forms to
 * Qt's stateless converters, and they neither add nor remove a mark; a caller writing a file puts
 * byteOrderMark in front itself.
 */
#include <core/text/textfile.h>

#include <core/text/ansicodepage.h>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Only the Unicode forms reach this, because decodeText and encodeText return on Ansi first; the
// default branch therefore serves UTF-8.
QStringConverter::Encoding unicodeConverter(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case TextEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    default:
        return QStringConverter::Utf8;
    }
}

} // namespace

DecodedText decodeTextFile(const QByteArray& bytes) {
    DecodedText decoded;
    if (const std::optional<TextEncoding> marked = byteOrderMarkEncoding(bytes)) {
        decoded.encoding = *marked;
        decoded.hadByteOrderMark = true;
        decoded.text =
            decodeText(QByteArrayView(bytes).sliced(byteOrderMark(*marked).size()), *marked);
    } else {
        // Pure ASCII is recorded as Ansi rather than UTF-8, since both read it the same; the scan
        // stops at the first byte of 0x80 or more.
        bool ascii = true;
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!ascii && !utf8.hasError()) {
            decoded.encoding = TextEncoding::Utf8;
            decoded.text = text;
        } else {
            decoded.encoding = TextEncoding::Ansi;
            // Bytes that fail as UTF-8 are read again in the code page, while ASCII keeps its
            // UTF-8 decoding, which for such bytes gives the same characters.
            decoded.text = ascii ? text : fromAnsi(bytes);
        }
    }
    return decoded;
}

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // Example: "a\n\nb\r\n" gives "a", "" and "b". A CR followed by LF counts as one line end,
        // and an empty text gives no lines.
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

std::optional<TextEncoding> byteOrderMarkEncoding(QByteArrayView bytes) {
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (bytes.startsWith(byteOrderMark(encoding)))
            return encoding;
    }
    return std::nullopt;
}

std::optional<TextEncoding> unmarkedUtf16Encoding(QByteArrayView bytes) {
    const qsizetype units = bytes.size() / 2;
    qsizetype zerosHigh = 0; // the second byte of a unit
    qsizetype zerosLow = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        zerosLow += bytes[i] == '\0' ? 1 : 0;
        zerosHigh += bytes[i + 1] == '\0' ? 1 : 0;
    }
    const auto oneSided = [units](qsizetype zeros, qsizetype otherZeros) {
        // Example: "AB" in UTF-16LE is 41 00 42 00, so there are 2 units, zerosHigh is 2 and
        // zerosLow is 0. At least a quarter of the units have the zero and the other side has at
        // most an eighth as many, so the result is little-endian. A trailing odd byte is not
        // counted.
        return zeros > 0 && zeros * 4 >= units && otherZeros * 8 <= zeros;
    };
    if (oneSided(zerosHigh, zerosLow))
        return TextEncoding::Utf16LE;
    if (oneSided(zerosLow, zerosHigh))
        return TextEncoding::Utf16BE;
    return std::nullopt;
}

QByteArray byteOrderMark(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case TextEncoding::Ansi:
        break;
    }
    return {};
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Ansi)
        return fromAnsi(bytes);
    // The caller has taken off the file's own mark; a second one is part of the text and must
    // come back when the text is written again.
    QStringDecoder decoder(unicodeConverter(encoding),
                           QStringConverter::Flag::Stateless |
                               QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QByteArray encodeText(QStringView text, TextEncoding encoding) {
    if (encoding == TextEncoding::Ansi)
        return toAnsi(text);
    QStringEncoder encoder(unicodeConverter(encoding), QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}
