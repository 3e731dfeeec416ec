#pragma once

#include <QByteArray>
#include <QtGlobal>

// A small generator whose sequence is fixed by its seed on every platform and library (the
// standard distributions are not), so a test that gives a seed sees the same noise and the
// same losses every time.
class SeededRandom {
public:
    explicit SeededRandom(quint64 seed = 0)
        : state_(seed) {}

    quint64 next() {
        // splitmix64
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int between(int low, int high) {
        const auto span = static_cast<quint64>(high - low) + 1;
        return low + static_cast<int>(next() % span);
    }
    // True with the given probability (0 never, 1 always).
    bool chance(double probability) {
        return static_cast<double>(next() >> 11) * 0x1.0p-53 < probability;
    }

    // A seed made from a text, the same on every run (FNV-1a).
    static quint64 seedFrom(const QByteArray& text) {
        quint64 hash = 0xCBF29CE484222325ULL;
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        }
        return hash;
    }

private:
    quint64 state_;
};
