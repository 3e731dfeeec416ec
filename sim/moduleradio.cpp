/*
 * One module's membership of an air. transmit puts a packet on the air, which tells the other
 * members through packetOnAir. listen opens a window; packets with matching settings that lie
 * wholly inside it become candidates, kept in end order. poll, called with the current time,
 * settles candidates in that order as collided, lost or received, and reports an empty reception
 * at the deadline. nextEventUs says when to poll next. Every outcome goes to a bounded log and
 * bumps the revision.
 */
#include <sim/moduleradio.h>

#include <algorithm>

using Kind = ModuleRadio::LogEntry::Kind;

ModuleRadio::ModuleRadio(std::shared_ptr<RadioAir> air, QByteArray name, Options options)
    : name_(std::move(name))
    , options_(options)
    , random_(options.seed) {
    // The destructor leaves the air again, so the air keeps no pointer to a destroyed radio.
    joinAir(std::move(air));
}

ModuleRadio::~ModuleRadio() {
    if (air_) {
        air_->leave(memberId_);
    }
}

void ModuleRadio::joinAir(std::shared_ptr<RadioAir> air) {
    if (air_) {
        air_->leave(memberId_);
    }
    // Packets waited for on the old air are logged Missed.
    dropCandidates();
    // A null air gives the radio an air of its own.
    air_ = air ? std::move(air) : std::make_shared<RadioAir>();
    memberId_ = air_->join(this);
}

void ModuleRadio::setSettings(const RadioSettings& settings) {
    if (settings != settings_) {
        settings_ = settings;
        ++revision_;
    }
}

qint64 ModuleRadio::transmit(const QByteArray& payload, qint64 nowUs) {
    // Sending ends any listening; its candidates are logged Missed.
    stopListening();
    const qint64 airtime = airtimeUs(settings_, static_cast<int>(payload.size()));
    AirPacket packet;
    packet.senderId = memberId_;
    packet.senderName = name_;
    packet.settings = settings_;
    packet.payload = payload;
    packet.startUs = nowUs;
    packet.endUs = nowUs + airtime;
    record(Kind::Sent, air_->transmit(std::move(packet)));
    return airtime;
}

void ModuleRadio::listen(qint64 nowUs, qint64 timeoutUs) {
    dropCandidates();
    listening_ = true;
    listenSinceUs_ = nowUs;
    // A negative timeout counts as 0, making the deadline now.
    deadlineUs_ = nowUs + std::max<qint64>(timeoutUs, 0);
    // A packet that starts at this very moment was told of before the radio listened (another
    // module's statement of the same millisecond ran first): it is heard all the same.
    for (auto it = air_->packets().rbegin(); it != air_->packets().rend(); ++it) {
        // Scanning from the newest packet, the scan stops at the first one started before now.
        if (it->startUs < nowUs) {
            break;
        }
        if (it->senderId != memberId_ && it->settings == settings_ && it->endUs <= deadlineUs_) {
            addCandidate(*it);
            // The NotListening entry logged when this packet came on the air is removed, since it
            // is heard after all.
            std::erase_if(log_, [&it](const LogEntry& entry) {
                return entry.packetId == it->id && entry.kind == Kind::NotListening;
            });
        }
    }
}

void ModuleRadio::addCandidate(const AirPacket& packet) {
    // upper_bound places a packet after others with the same end, so equal ends keep their arrival
    // order.
    const auto at = std::upper_bound(
        candidates_.begin(), candidates_.end(), packet.endUs,
        [](qint64 endUs, const AirPacket& candidate) { return endUs < candidate.endUs; });
    candidates_.insert(at, packet);
}

void ModuleRadio::stopListening() {
    dropCandidates();
    listening_ = false;
}

void ModuleRadio::dropCandidates() {
    for (const AirPacket& packet : candidates_) {
        record(Kind::Missed, packet);
    }
    candidates_.clear();
}

std::optional<ModuleRadio::Reception> ModuleRadio::poll(qint64 nowUs) {
    if (!listening_) {
        return std::nullopt;
    }
    // Only candidates that have ended by both now and the deadline are settled.
    const qint64 until = std::min(nowUs, deadlineUs_);
    while (!candidates_.empty() && candidates_.front().endUs <= until) {
        const AirPacket packet = candidates_.front();
        candidates_.erase(candidates_.begin());
        if (air_->collides(packet)) {
            record(Kind::Collided, packet);
        } else if (options_.lossProbability > 0 && random_.chance(options_.lossProbability)) {
            record(Kind::Lost, packet);
        } else {
            // With the default of -60, the reported strength is -60 plus a draw between -2 and 2.
            lastRssiDbm_ = options_.rssiDbm + random_.between(-kRssiNoiseDb, kRssiNoiseDb);
            record(Kind::Received, packet, lastRssiDbm_);
            // The first packet received ends the listening; candidates still waiting are logged
            // Missed.
            stopListening();
            // The reception is dated at the packet's end, not at the time of polling.
            return Reception{packet.endUs, packet.payload};
        }
    }
    if (deadlineUs_ <= nowUs) {
        stopListening();
        return Reception{deadlineUs_, {}};
    }
    return std::nullopt;
}

std::optional<qint64> ModuleRadio::nextEventUs() const {
    if (!listening_) {
        return std::nullopt;
    }
    return candidates_.empty() ? deadlineUs_ : std::min(deadlineUs_, candidates_.front().endUs);
}

void ModuleRadio::packetOnAir(const AirPacket& packet) {
    if (packet.settings != settings_) {
        record(Kind::OtherSettings, packet);
        return;
    }
    // The preamble must be heard: a radio that began listening mid-packet misses it.
    if (!listening_ || packet.startUs < listenSinceUs_ || packet.endUs > deadlineUs_) {
        // A later listen() at this packet's start time may still take it and remove this entry.
        record(Kind::NotListening, packet);
        return;
    }
    addCandidate(packet);
    // The wake-up is called only for packets that became candidates.
    if (wakeUp_) {
        wakeUp_();
    }
}

void ModuleRadio::record(Kind kind, const AirPacket& packet, int rssiDbm) {
    log_.push_back({kind, packet.id, packet.startUs, packet.endUs, packet.senderName,
                    packet.settings, packet.payload, rssiDbm});
    // The log keeps the newest kLogEntries entries, dropping the oldest.
    if (log_.size() > kLogEntries) {
        log_.pop_front();
    }
    ++revision_;
}
