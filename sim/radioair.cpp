#include <sim/radioair.h>

#include <algorithm>
#include <limits>

namespace {

// A packet being received is decided on within this long after it ended (the receiving module
// is served a little late, or the packet came from another process); what overlaps it is kept
// that long.
constexpr qint64 kDecisionLagUs = 1'000'000;

} // namespace

int RadioAir::join(Member* member) {
    const int id = nextMemberId_++;
    members_.emplace_back(id, member);
    return id;
}

void RadioAir::leave(int memberId) {
    std::erase_if(members_, [memberId](const auto& entry) { return entry.first == memberId; });
}

AirPacket RadioAir::transmit(AirPacket packet) {
    packet.id = nextPacketId_++;
    forgetBefore(packet.startUs);
    // Packets from another process may come a little after later local ones.
    auto at = packets_.end();
    while (at != packets_.begin() && std::prev(at)->startUs > packet.startUs) {
        --at;
    }
    packets_.insert(at, packet);
    // A member told of the packet may send or leave in turn; the list told is the one of now.
    const std::vector<std::pair<int, Member*>> members = members_;
    for (const auto& [id, member] : members) {
        if (id != packet.senderId) {
            member->packetOnAir(packet);
        }
    }
    return packet;
}

bool RadioAir::collides(const AirPacket& packet) const {
    for (const AirPacket& other : packets_) {
        if (other.startUs >= packet.endUs) {
            break;
        }
        if (other.id != packet.id && other.settings.channel == packet.settings.channel &&
            other.endUs > packet.startUs) {
            return true;
        }
    }
    return false;
}

void RadioAir::forgetBefore(qint64 nowUs) {
    const qint64 horizon = nowUs - kDecisionLagUs;
    // A packet is still needed while one not yet decided on (ended after the horizon) started
    // before it ended.
    qint64 earliestUndecided = std::numeric_limits<qint64>::max();
    for (const AirPacket& packet : packets_) {
        if (packet.endUs > horizon) {
            earliestUndecided = std::min(earliestUndecided, packet.startUs);
        }
    }
    while (!packets_.empty() && packets_.front().endUs <= horizon &&
           packets_.front().endUs <= earliestUndecided) {
        packets_.pop_front();
    }
}
