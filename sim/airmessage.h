#pragma once

#include <sim/radioair.h>

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// A packet as processes sharing an air pass it to each other: one line of text, its times in
// nanoseconds of the machine's monotonic clock, which every process reads alike. originNs is
// where this process's air clock (microseconds) stands on that clock.
namespace AirMessage {

// Lines longer than this are no message of ours; the peer sending them is dropped.
inline constexpr qsizetype kMaxLineBytes = 2048;

QByteArray encode(const AirPacket& packet, qint64 originNs);
// The packet with its times on this process's air clock; nothing when the line is no packet.
std::optional<AirPacket> decode(QByteArrayView line, qint64 originNs);

} // namespace AirMessage
