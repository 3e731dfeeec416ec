/*
 * Converts the kHz figure that BW takes to hertz, and works out how long a packet holds the air
 * from the radio's settings and the payload size.
 */
#include <sim/radiosettings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

std::optional<int> RadioSettings::bandwidthFromKhz(qint64 khz) {
    // Each pair maps the cut-short kHz value that BW accepts to the exact bandwidth in hertz; any
    // other value yields nothing.
    static constexpr std::array<std::pair<int, int>, 10> kBandwidths{{{7, 7'800},
                                                                      {10, 10'400},
                                                                      {15, 15'600},
                                                                      {20, 20'800},
                                                                      {31, 31'250},
                                                                      {41, 41'700},
                                                                      {62, 62'500},
                                                                      {125, 125'000},
                                                                      {250, 250'000},
                                                                      {500, 500'000}}};
    const auto it = std::find_if(kBandwidths.begin(), kBandwidths.end(),
                                 [khz](const auto& entry) { return entry.first == khz; });
    return it == kBandwidths.end() ? std::nullopt : std::optional<int>(it->second);
}

qint64 airtimeUs(const RadioSettings& settings, int payloadBytes) {
    constexpr double kPreambleSymbols = 8 + 4.25;
    constexpr int kCodingRateDenominator = 5; // 4/5
    const int sf = settings.spreadingFactor;
    const double symbolUs = std::ldexp(1.0, sf) * 1e6 / settings.bandwidthHz;
    // At 125 kHz a symbol lasts 1024 us at SF7 and 16384 us at SF11, so only SF11 and SF12 turn on
    // the low-rate term, which lowers the bits carried per block.
    const int lowRate = symbolUs >= 16'000 ? 1 : 0;
    // Explicit header and CRC on: 8·PL − 4·SF + 28 + 16 bits to carry beyond the header.
    const int bits = 8 * payloadBytes - 4 * sf + 28 + 16;
    const int perBlock = 4 * (sf - 2 * lowRate);
    const int blocks = std::max((bits + perBlock - 1) / perBlock, 0);
    const double payloadSymbols = 8 + blocks * kCodingRateDenominator;
    // Example: SF7, 125 kHz and 10 bytes give 96 bits at 28 per block, so 4 blocks and 28 payload
    // symbols; 40.25 symbols of 1024 us make 41216 us.
    return std::llround((kPreambleSymbols + payloadSymbols) * symbolUs);
}
