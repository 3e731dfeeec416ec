#pragma once

#include <sim/radiosettings.h>

#include <QByteArray>

#include <deque>
#include <utility>
#include <vector>

// One packet on the air: who sent it, how, and when it held the air (microseconds on the air's
// clock).
struct AirPacket {
    quint64 id = 0;
    int senderId = 0;
    // The sender's serial number, for the packet logs.
    QByteArray senderName;
    RadioSettings settings;
    QByteArray payload;
    qint64 startUs = 0;
    qint64 endUs = 0;
};

// The medium simulated modules share. A packet put on the air is told at once to every other
// member, which decides for itself whether it was listening; whether the packet survived is
// asked when it ends, since a packet sent later can still overlap it. The air keeps packets only
// as long as one of them can still overlap a packet being received, so its memory stays flat
// however long it runs. It has no clock of its own: its members give the times.
class RadioAir {
public:
    class Member {
    public:
        virtual ~Member() = default;
        virtual void packetOnAir(const AirPacket& packet) = 0;
    };

    RadioAir() = default;
    RadioAir(const RadioAir&) = delete;
    RadioAir& operator=(const RadioAir&) = delete;

    // A member's id, which its packets carry.
    int join(Member* member);
    void leave(int memberId);
    std::size_t memberCount() const { return members_.size(); }

    // Records the packet (its id given here) and tells every member but its sender.
    AirPacket transmit(AirPacket packet);
    // Whether another packet on the same channel held the air during any part of this one: then
    // neither is received.
    bool collides(const AirPacket& packet) const;
    // Forgets the packets that ended long enough before nowUs to matter no longer.
    void forgetBefore(qint64 nowUs);
    std::size_t packetsKept() const { return packets_.size(); }
    // The packets kept, in the order they started.
    const std::deque<AirPacket>& packets() const { return packets_; }

private:
    std::vector<std::pair<int, Member*>> members_;
    std::deque<AirPacket> packets_; // in the order they started
    quint64 nextPacketId_ = 1;
    int nextMemberId_ = 1;
};
