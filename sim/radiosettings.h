#pragma once

#include <QtGlobal>

#include <optional>

// What a module's radio is set to: the channel, the spreading factor and the bandwidth. Two
// modules hear each other only when all three agree; packets on one channel collide whatever
// their spreading factor.
struct RadioSettings {
    static constexpr int kFirstChannel = 24;
    static constexpr int kLastChannel = 61;
    static constexpr int kMinSpreadingFactor = 7;
    static constexpr int kMaxSpreadingFactor = 12;
    static constexpr int kMaxPayloadBytes = 255;

    int channel = kFirstChannel;
    int spreadingFactor = kMinSpreadingFactor;
    int bandwidthHz = 125'000;

    static bool isChannel(qint64 channel) {
        return channel >= kFirstChannel && channel <= kLastChannel;
    }
    static bool isSpreadingFactor(qint64 factor) {
        return factor >= kMinSpreadingFactor && factor <= kMaxSpreadingFactor;
    }
    // BW takes the bandwidth in whole kHz, the fractional ones cut short: 7 is 7.8 kHz, 62 is
    // 62.5 kHz. Nothing for a bandwidth the radio does not have.
    static std::optional<int> bandwidthFromKhz(qint64 khz);
    // The bandwidth as BW takes it.
    int bandwidthKhz() const { return bandwidthHz / 1000; }

    friend bool operator==(const RadioSettings&, const RadioSettings&) = default;
};

// How long a packet of payloadBytes holds the air, in microseconds rounded to the nearest: the
// chirp spread-spectrum time on air with an 8-symbol preamble, explicit header, CRC on and coding
// rate 4/5, the low-data-rate optimisation on once a symbol lasts 16 ms or more.
qint64 airtimeUs(const RadioSettings& settings, int payloadBytes);
