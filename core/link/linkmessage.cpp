/*
 * Encodes and decodes link messages. Each message is a frame: a 4-byte big-endian payload length,
 * then the payload. A request payload is one kind byte followed by that kind's fields, and an
 * answer payload is two flag bytes. The decoders reject any payload whose size does not match
 * exactly. linkFrameLength tells a reader when its buffer holds a whole frame and how long that
 * frame is.
 */
#include <core/link/linkmessage.h>

#include <QtEndian>

namespace {

constexpr qsizetype kLengthBytes = 4;

// Big-endian order means both ends read the same value whatever their own byte order.
void appendInt(QByteArray& bytes, qint32 value) {
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

// The caller must ensure that four bytes exist from at onward.
qint32 intAt(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<qint32>(bytes.data() + at);
}

QByteArray framed(const QByteArray& payload) {
    QByteArray frame;
    appendInt(frame, qint32(payload.size()));
    return frame + payload;
}

void appendText(QByteArray& bytes, const QString& text) {
    // Text beyond kLinkTextLimit units is dropped before counting, so the count never exceeds what
    // textOf accepts.
    const QString cut = text.left(kLinkTextLimit);
    appendInt(bytes, qint32(cut.size()));
    for (const QChar c : cut) {
        // Each UTF-16 unit is written high byte first, so "A" becomes 00 00 00 01 00 41.
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
}

// The text that fills the rest of a payload exactly.
std::optional<QString> textOf(QByteArrayView rest) {
    if (rest.size() < 4)
        return std::nullopt;
    const qint32 units = intAt(rest, 0);
    // The size must match exactly: 3 units need 4 + 6 = 10 bytes, and extra bytes are rejected.
    if (units < 0 || units > kLinkTextLimit || rest.size() != 4 + qsizetype(units) * 2)
        return std::nullopt;
    QString text;
    for (qint32 i = 0; i < units; ++i) {
        const auto high = static_cast<quint8>(rest[4 + 2 * i]);
        const auto low = static_cast<quint8>(rest[5 + 2 * i]);
        text.append(QChar(char16_t((high << 8) | low)));
    }
    return text;
}

} // namespace

QByteArray encodeLinkRequest(const LinkRequest& request) {
    // The kind byte comes first. Kinds other than the three below add no fields.
    QByteArray payload(1, char(request.kind));
    if (request.kind == LinkRequestKind::SetText) {
        appendText(payload, request.text);
    } else if (request.kind == LinkRequestKind::ShowKeyword) {
        payload.append(char(request.restore ? 1 : 0));
        appendText(payload, request.text);
    } else if (request.kind == LinkRequestKind::Place) {
        // Four 4-byte integers make the 16 bytes that decodeLinkRequest demands for Place.
        for (const int value : {request.x, request.y, request.width, request.height})
            appendInt(payload, value);
    }
    return framed(payload);
}

QByteArray encodeLinkAnswer(const LinkAnswer& answer) {
    QByteArray payload;
    payload.append(char(answer.handled ? 1 : 0));
    payload.append(char(answer.value ? 1 : 0));
    return framed(payload);
}

std::optional<LinkRequest> decodeLinkRequest(QByteArrayView payload) {
    if (payload.isEmpty())
        return std::nullopt;
    const auto kind = static_cast<quint8>(payload[0]);
    // Bytes outside the range from Find to ShowKeyword are rejected before the cast to the enum.
    if (kind < quint8(LinkRequestKind::Find) || kind > quint8(LinkRequestKind::ShowKeyword))
        return std::nullopt;
    LinkRequest request;
    request.kind = LinkRequestKind(kind);
    const QByteArrayView rest = payload.sliced(1);
    switch (request.kind) {
    case LinkRequestKind::SetText: {
        std::optional<QString> text = textOf(rest);
        if (!text)
            return std::nullopt;
        request.text = *text;
        return request;
    }
    case LinkRequestKind::ShowKeyword: {
        // The restore flag byte must be exactly 0 or 1.
        if (rest.isEmpty() || quint8(rest[0]) > 1)
            return std::nullopt;
        std::optional<QString> text = textOf(rest.sliced(1));
        if (!text)
            return std::nullopt;
        request.restore = rest[0] == 1;
        request.text = *text;
        return request;
    }
    case LinkRequestKind::Place:
        if (rest.size() != 16)
            return std::nullopt;
        request.x = intAt(rest, 0);
        request.y = intAt(rest, 4);
        request.width = intAt(rest, 8);
        request.height = intAt(rest, 12);
        return request;
    // The remaining kinds carry no fields, so any trailing byte rejects the payload.
    default:
        if (!rest.isEmpty())
            return std::nullopt;
        return request;
    }
}

std::optional<LinkAnswer> decodeLinkAnswer(QByteArrayView payload) {
    // Both flag bytes must be exactly 0 or 1.
    if (payload.size() != 2 || quint8(payload[0]) > 1 || quint8(payload[1]) > 1)
        return std::nullopt;
    return LinkAnswer{payload[0] == 1, payload[1] == 1};
}

qsizetype linkFrameLength(QByteArrayView buffer) {
    if (buffer.size() < kLengthBytes)
        return 0;
    const qint32 length = intAt(buffer, 0);
    // -1 marks a zero, negative or oversized length, which no complete frame can have. 0 means
    // more bytes are needed.
    if (length <= 0 || length > kLinkFrameLimit)
        return -1;
    // The result includes the header. A buffer of 00 00 00 02 01 00 gives 6, and the same buffer
    // without its last byte gives 0.
    return buffer.size() >= kLengthBytes + length ? kLengthBytes + length : 0;
}
