#include <core/text/ansicodepage.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
constexpr const char* kCodePage = "Shift_JIS";

// The converter's table comes from a mainframe code page that trades three ASCII control codes
// among themselves: it writes U+001A as the byte 7F, U+001C as 1A and U+007F as 1C, reads them
// back the same way, and also reads a byte it cannot map as U+001A. Bytes below 80 are ASCII in
// the code page the users have, and a Ctrl+Z must leave as 1A, so the trade is undone both ways.
char16_t convertedOfAscii(char16_t c) {
    switch (c) {
    case u'\x1A':
        return u'\x1C';
    case u'\x1C':
        return u'\x7F';
    case u'\x7F':
        return u'\x1A';
    default:
        return c;
    }
}

bool isTradedByte(char byte) {
    return byte == '\x1A' || byte == '\x1C' || byte == '\x7F';
}

bool holdsTradedCode(QStringView text) {
    for (const QChar c : text) {
        if (c == u'\x1A' || c == u'\x1C' || c == u'\x7F')
            return true;
    }
    return false;
}

// Bytes that stand for a character of their own in the code page the users have, but that the
// converter's table leaves out, reading them as U+001A and writing their characters as its
// filler. Windows gives them these characters; both directions use this one table, so a file
// holding such bytes is written back as it was read.
struct OwnByte {
    char byte;
    char16_t character;
};
constexpr OwnByte kOwnBytes[] = {
    {'\x80', u'\u0080'}, {'\xA0', u'\uF8F0'}, {'\xFD', u'\uF8F1'},
    {'\xFE', u'\uF8F2'}, {'\xFF', u'\uF8F3'},
};

std::optional<char16_t> ownCharacterOf(char byte) {
    for (const OwnByte& own : kOwnBytes) {
        if (own.byte == byte)
            return own.character;
    }
    return std::nullopt;
}

std::optional<char> ownByteOf(QChar c) {
    // Most characters are none of them; this keeps the look-up out of the way of long texts.
    if (c.unicode() != 0x80 && (c.unicode() < 0xF8F0 || c.unicode() > 0xF8F3))
        return std::nullopt;
    for (const OwnByte& own : kOwnBytes) {
        if (own.character == c.unicode())
            return own.byte;
    }
    return std::nullopt;
}

// 80 and A0 are also trail bytes of double-byte characters ("\x82\xA0" is "あ"), so whether a
// byte stands alone depends on the bytes before it.
bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// missing, when given, collects each character the code page lacks as it is met.
QByteArray encodeForConverter(QStringView text, QStringList* missing) {
    std::optional<QStringEncoder> encoder(std::in_place, kCodePage,
                                          QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder->encode(text);
    if (!encoder->hasError())
        return bytes;

    // The encoder substitutes its own code (FC FC) for a missing character; the module's users
    // expect "?", so the text is encoded again in pieces, and a piece holding a missing
    // character one code point at a time. Pieces keep one missing character in a long program
    // from slowing the whole save. An encoder that met a missing character stays in error, so
    // a new one takes its place; it is built in place, as the converter reports errors to the
    // address it was built at.
    constexpr qsizetype kPiece = 256;
    bytes.clear();
    encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(from + kPiece, text.size());
        if (to < text.size() && text[to - 1].isHighSurrogate())
            ++to;
        const QByteArray piece = encoder->encode(text.sliced(from, to - from));
        if (!encoder->hasError()) {
            bytes += piece;
            from = to;
            continue;
        }
        encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
        while (from < to) {
            // Half of a pair is a character of its own; the one after it is not taken along.
            const qsizetype width =
                (text[from].isHighSurrogate() && from + 1 < to && text[from + 1].isLowSurrogate())
                    ? 2
                    : 1;
            const QByteArray encoded = encoder->encode(text.sliced(from, width));
            if (encoder->hasError()) {
                bytes += '?';
                if (missing)
                    missing->append(text.sliced(from, width).toString());
                encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
            } else {
                bytes += encoded;
            }
            from += width;
        }
    }
    return bytes;
}

// Encodes through the converter between the bytes of kOwnBytes, which the converter lacks.
QByteArray encodeAnsi(QStringView text, QStringList* missing) {
    QByteArray bytes;
    qsizetype start = 0;
    const auto encodeUpTo = [&](qsizetype end) {
        if (end <= start)
            return;
        const QStringView piece = text.sliced(start, end - start);
        if (!holdsTradedCode(piece)) {
            bytes += encodeForConverter(piece, missing);
            return;
        }
        QString traded(piece.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < piece.size(); ++i)
            traded[i] = QChar(convertedOfAscii(piece[i].unicode()));
        bytes += encodeForConverter(traded, missing);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> own = ownByteOf(text[i]);
        if (!own)
            continue;
        encodeUpTo(i);
        bytes += *own;
        start = i + 1;
    }
    encodeUpTo(text.size());
    return bytes;
}

} // namespace

QByteArray toAnsi(QStringView text) {
    return encodeAnsi(text, nullptr);
}

QStringList charactersMissingFromAnsi(QStringView text) {
    // Only characters above ASCII can be missing, and most lines hold none.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {};
    QStringList missing;
    encodeAnsi(text, &missing);
    missing.removeDuplicates();
    return missing;
}

QString fromAnsi(QByteArrayView bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    // The text is cut at the bytes the converter reads wrongly: the traded control codes, which
    // are never trail bytes, the bytes of kOwnBytes where they stand alone, and lead bytes with
    // no trail byte after them, which the converter drops at the end of what it is given.
    // Between the cuts, U+001A can only stand for a byte that was not mapped.
    QString text;
    qsizetype start = 0;
    const auto decodeUpTo = [&](qsizetype end) {
        if (end > start)
            text += QString(decoder.decode(bytes.sliced(start, end - start)))
                        .replace(QChar(u'\x1A'), QChar::ReplacementCharacter);
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80 && !isTradedByte(byte))
            continue;
        QChar standing;
        if (isLeadByte(value)) {
            if (i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                ++i;
                continue;
            }
            standing = QChar::ReplacementCharacter;
        } else if (const std::optional<char16_t> own = ownCharacterOf(byte)) {
            standing = QChar(*own);
        } else if (isTradedByte(byte)) {
            standing = QLatin1Char(byte);
        } else {
            continue;
        }
        decodeUpTo(i);
        text += standing;
        start = i + 1;
    }
    decodeUpTo(bytes.size());
    return text;
}

std::optional<QString> fromAnsiIfValid(QByteArrayView bytes) {
    // fromAnsi reads whatever the code page cannot as U+FFFD, a character it never maps to.
    QString text = fromAnsi(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}
