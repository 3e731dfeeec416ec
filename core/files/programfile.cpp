/*
 * Turns program-file bytes into lines and back, and records the encoding, the byte-order mark and
 * the line-end style along the way. decodeProgramFileText chooses the encoding in this order: a
 * byte-order mark, then an unmarked UTF-16 guess when a NUL byte is present, then pure ASCII, then
 * whether the first high byte starts valid UTF-8. It then scans the decoded text for the line-end
 * style. decodeProgramFile also splits the text into lines. encodeProgramFile reverses this by
 * joining with the recorded line end and putting the mark back.
 */
#include <core/files/programfile.h>

namespace {

constexpr char16_t kLineSeparator = u'\u2028';

// The default range 0x80–0xBF is the plain continuation range; startsUtf8Sequence narrows it only
// for the second byte.
bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// Whether a complete, shortest-form UTF-8 sequence of a scalar value starts at the byte: no
// surrogates, nothing above U+10FFFF, and not cut off by the end of the file.
bool startsUtf8Sequence(QByteArrayView bytes, qsizetype at) {
    // The cast to unsigned makes bytes above 0x7F compare by value rather than as negative chars.
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[at + i]);
    };
    const unsigned char lead = byte(0);
    // The range the second byte must lie in closes the overlong forms (E0, F0), the
    // surrogates (ED) and what lies beyond U+10FFFF (F4).
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong two-byte forms, so they fall into the else branch with
    // 80–BF and F5–FF. For example, "E0 80 80" fails because after E0 the second byte must lie in
    // A0–BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return false;
    }
    // The length check comes before byte(1) is read. A lead E3 as the file's last byte gives size
    // - at = 1 < 3, so the function returns false without reading past the end.
    if (bytes.size() - at < length || !isContinuation(byte(1), low, high))
        return false;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return false;
    }
    return true;
}

qsizetype firstHighByte(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) > 0x7F)
            return i;
    }
    return -1;
}

// A U+2028 anywhere wins at once. A CR and an LF seen anywhere, paired or not, give CrLf.
LineEndStyle lineEndStyleOf(QStringView text) {
    bool cr = false, lf = false;
    for (const QChar c : text) {
        if (c == kLineSeparator)
            return LineEndStyle::LineSeparator;
        cr = cr || c == u'\r';
        lf = lf || c == u'\n';
    }
    // The two flags differ only when exactly one kind of end was seen.
    if (cr != lf)
        return cr ? LineEndStyle::Cr : LineEndStyle::Lf;
    return LineEndStyle::CrLf;
}

QString lineEndText(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::Lf:
        return QStringLiteral("\n");
    case LineEndStyle::Cr:
        return QStringLiteral("\r");
    case LineEndStyle::LineSeparator:
        return QString(QChar(kLineSeparator));
    case LineEndStyle::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

} // namespace

DecodedProgramFile decodeProgramFileText(const QByteArray& bytes) {
    ProgramFileFormat format;
    QString text;
    // The mark's bytes are sliced off before decoding, so the mark itself does not appear in the
    // text.
    if (const std::optional<TextEncoding> marked = byteOrderMarkEncoding(bytes)) {
        format.encoding = *marked;
        format.byteOrderMark = true;
        text = decodeText(QByteArrayView(bytes).sliced(byteOrderMark(*marked).size()), *marked);
    } else if (const std::optional<TextEncoding> utf16 =
                   bytes.contains('\0') ? unmarkedUtf16Encoding(bytes) : std::nullopt) {
        format.encoding = *utf16;
        text = decodeText(bytes, *utf16);
    } else if (const qsizetype high = firstHighByte(bytes); high < 0) {
        // Plain ASCII reads the same in every encoding the file could be in.
        text = QString::fromLatin1(bytes);
    } else {
        // Only the first high byte is tested. "caf\xC3\xA9" gives Utf8, while "caf\xE9" at the end
        // of the file gives Ansi, because E9 needs two more bytes.
        format.encoding = startsUtf8Sequence(bytes, high) ? TextEncoding::Utf8 : TextEncoding::Ansi;
        text = decodeText(bytes, format.encoding);
    }
    format.lineEnd = lineEndStyleOf(text);
    return {text, format};
}

ProgramText decodeProgramFile(const QByteArray& bytes) {
    const DecodedProgramFile decoded = decodeProgramFileText(bytes);
    return {splitProgramText(decoded.text), decoded.format};
}

QByteArray encodeProgramFile(const QStringList& lines, const ProgramFileFormat& format) {
    QByteArray bytes;
    if (format.byteOrderMark)
        bytes = byteOrderMark(format.encoding);
    // join puts line ends only between lines. So ["a", "b", ""] with CrLf gives "a\r\nb\r\n", the
    // text that splitProgramText turns back into those three lines.
    bytes += encodeText(lines.join(lineEndText(format.lineEnd)), format.encoding);
    return bytes;
}

QStringList splitProgramText(const QString& text) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n' && c != kLineSeparator)
            continue;
        lines << text.mid(start, i - start);
        // A CR followed by an LF is consumed as one end, so no empty line appears between the two.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The text after the last end is always appended, so "a\n" gives ["a", ""].
    lines << text.mid(start);
    return lines;
}
