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
            const qsizetype width = (text[from].isHighSurrogate() && from + 1 < to) ? 2 : 1;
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

} // namespace

QByteArray toAnsi(QStringView text) {
    if (!holdsTradedCode(text))
        return encodeForConverter(text, nullptr);
    QString traded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        traded[i] = QChar(convertedOfAscii(text[i].unicode()));
    return encodeForConverter(traded, nullptr);
}

QStringList charactersMissingFromAnsi(QStringView text) {
    // Only characters above ASCII can be missing, and most lines hold none.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {};
    QStringList missing;
    encodeForConverter(text, &missing);
    missing.removeDuplicates();
    return missing;
}

QString fromAnsi(QByteArrayView bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    // No trail byte of a double-byte character lies below 40 or is 7F, so the text can be cut
    // at the traded bytes; between them, U+001A can only stand for a byte that was not mapped.
    QString text;
    qsizetype start = 0;
    const auto decodeUpTo = [&](qsizetype end) {
        if (end > start)
            text += QString(decoder.decode(bytes.sliced(start, end - start)))
                        .replace(QChar(u'\x1A'), QChar::ReplacementCharacter);
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!isTradedByte(bytes[i]))
            continue;
        decodeUpTo(i);
        text += QLatin1Char(bytes[i]);
        start = i + 1;
    }
    decodeUpTo(bytes.size());
    return text;
}

std::optional<QString> fromAnsiIfValid(QByteArrayView bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    const QString checked = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // The converter reads the traded bytes without complaint; fromAnsi gives them their ASCII.
    return checked.contains(QChar(u'\x1A')) || checked.contains(QChar(u'\x1C')) ||
                   checked.contains(QChar(u'\x7F'))
               ? fromAnsi(bytes)
               : checked;
}
