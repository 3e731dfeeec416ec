#pragma once

#include <sim/radioair.h>
#include <sim/radiosettings.h>
#include <sim/seededrandom.h>

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One module's radio on an air. It sends (TXD) and listens (RXD): a packet is received when the
// radio listened from before the packet began until it ended, with the same channel, spreading
// factor and bandwidth, no other packet overlapped it on that channel, and the seeded loss did
// not take it. The strength it reports is the one it was given plus a little seeded noise.
class ModuleRadio : private RadioAir::Member {
public:
    struct Options {
        int rssiDbm = -60;
        // The chance that a packet which would have been received is lost all the same.
        double lossProbability = 0;
        quint64 seed = 0;
    };
    // The noise on the strength reported: a whole number of dB up to this far either way.
    static constexpr int kRssiNoiseDb = 2;

    struct Reception {
        qint64 atUs;
        // Empty when the wait ran out with nothing received.
        QByteArray payload;
    };

    // What became of a packet, as this module saw it.
    struct LogEntry {
        enum class Kind { Sent, Received, Collided, Lost, NotListening, OtherSettings, Missed };
        Kind kind;
        quint64 packetId;
        qint64 startUs;
        qint64 endUs;
        QByteArray sender;
        RadioSettings settings;
        QByteArray payload;
        int rssiDbm = 0;
    };
    static constexpr std::size_t kLogEntries = 200;

    ModuleRadio(std::shared_ptr<RadioAir> air, QByteArray name, Options options);
    ~ModuleRadio() override;
    ModuleRadio(const ModuleRadio&) = delete;
    ModuleRadio& operator=(const ModuleRadio&) = delete;

    // Leaves the air it was on for another; whatever it was listening for is lost.
    void joinAir(std::shared_ptr<RadioAir> air);
    const std::shared_ptr<RadioAir>& air() const { return air_; }

    const RadioSettings& settings() const { return settings_; }
    void setSettings(const RadioSettings& settings);

    // Puts the payload on the air from nowUs; returns how long it holds the air.
    qint64 transmit(const QByteArray& payload, qint64 nowUs);
    // Listens from nowUs for timeoutUs at most.
    void listen(qint64 nowUs, qint64 timeoutUs);
    void stopListening();
    bool isListening() const { return listening_; }
    // What the listening came to by nowUs: the first packet received, or nothing once the time
    // ran out; nullopt while it goes on.
    std::optional<Reception> poll(qint64 nowUs);
    // When poll() can next have something to say; nullopt when not listening.
    std::optional<qint64> nextEventUs() const;

    // The strength of the last packet received; 0 before the first.
    int lastRssiDbm() const { return lastRssiDbm_; }

    const std::deque<LogEntry>& log() const { return log_; }
    quint64 revision() const { return revision_; }

    // Called when a packet it may receive comes on the air, so a host serving the module in
    // real time can look again before the time it had planned.
    void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }

private:
    void packetOnAir(const AirPacket& packet) override;
    void addCandidate(const AirPacket& packet);
    void record(LogEntry::Kind kind, const AirPacket& packet, int rssiDbm = 0);
    // The packets still being listened for are lost to the module.
    void dropCandidates();

    std::shared_ptr<RadioAir> air_;
    int memberId_ = 0;
    QByteArray name_;
    Options options_;
    SeededRandom random_;
    RadioSettings settings_;
    bool listening_ = false;
    qint64 listenSinceUs_ = 0;
    qint64 deadlineUs_ = 0;
    std::vector<AirPacket> candidates_; // by end time
    int lastRssiDbm_ = 0;
    std::deque<LogEntry> log_;
    quint64 revision_ = 0;
    std::function<void()> wakeUp_;
};
