#include <sim/linetiming.h>

#include <algorithm>

namespace {

constexpr qint64 kBitsPerByte = 10;
constexpr qint64 kMicrosecondsPerSecond = 1'000'000;

} // namespace

LineTiming::LineTiming(int baud)
    : baud_(std::max(baud, 0)) {}

qint64 LineTiming::arrivalMs(qint64 readyMs) {
    if (baud_ == 0) {
        return readyMs;
    }
    const qint64 readyUs = readyMs * 1000;
    if (readyUs >= endUs(bytes_)) {
        // The line was idle: a new busy spell starts when the byte is ready.
        startUs_ = readyUs;
        bytes_ = 0;
    }
    ++bytes_;
    return (endUs(bytes_) + 500) / 1000;
}

qint64 LineTiming::endUs(qint64 bytes) const {
    return startUs_ + (bytes * kBitsPerByte * kMicrosecondsPerSecond + baud_ - 1) / baud_;
}
