/*
 * Turns an air packet into one text line and back: "P", the start and end times as machine-clock
 * nanoseconds, channel, spreading factor, bandwidth, then the sender name and payload in hex,
 * separated by single spaces. Times are moved between this process's microsecond air clock and the
 * shared clock through originNs.
 */
#include <sim/airmessage.h>

#include <QList>

namespace {

constexpr qint64 kNsPerUs = 1000;

qint64 toUs(qint64 machineNs, qint64 originNs) {
    const qint64 ns = machineNs - originNs;
    // Rounded down, also before the origin.
    return ns >= 0 ? ns / kNsPerUs : -((-ns + kNsPerUs - 1) / kNsPerUs);
}

} // namespace

namespace AirMessage {

QByteArray encode(const AirPacket& packet, qint64 originNs) {
    const RadioSettings& s = packet.settings;
    return "P " + QByteArray::number(originNs + packet.startUs * kNsPerUs) + ' ' +
           QByteArray::number(originNs + packet.endUs * kNsPerUs) + ' ' +
           QByteArray::number(s.channel) + ' ' + QByteArray::number(s.spreadingFactor) + ' ' +
           QByteArray::number(s.bandwidthHz) + ' ' + packet.senderName.toHex() + ' ' +
           packet.payload.toHex() + '\n';
}

std::optional<AirPacket> decode(QByteArrayView line, qint64 originNs) {
    const QList<QByteArray> fields = line.trimmed().toByteArray().split(' ');
    // Splitting on single spaces means a doubled space adds an empty field, so the count fails and
    // the line is refused.
    if (fields.size() != 8 || fields[0] != "P") {
        return std::nullopt;
    }
    bool ok[5] = {};
    const qint64 startNs = fields[1].toLongLong(&ok[0]);
    const qint64 endNs = fields[2].toLongLong(&ok[1]);
    AirPacket packet;
    packet.settings.channel = fields[3].toInt(&ok[2]);
    packet.settings.spreadingFactor = fields[4].toInt(&ok[3]);
    packet.settings.bandwidthHz = fields[5].toInt(&ok[4]);
    packet.senderName = QByteArray::fromHex(fields[6]);
    packet.payload = QByteArray::fromHex(fields[7]);
    for (const bool fieldOk : ok) {
        if (!fieldOk) {
            return std::nullopt;
        }
    }
    if (endNs < startNs || packet.settings.bandwidthHz <= 0 ||
        packet.payload.size() > RadioSettings::kMaxPayloadBytes ||
        packet.payload.size() * 2 != fields[7].size()) {
        return std::nullopt;
    }
    // Each time is converted independently, so rounding can map a start and end that are close
    // together to the same microsecond.
    packet.startUs = toUs(startNs, originNs);
    packet.endUs = toUs(endNs, originNs);
    return packet;
}

} // namespace AirMessage
