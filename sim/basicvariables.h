#pragma once

#include <QtGlobal>

#include <array>

// What a program can store: the variables A to Z and the array @[].
struct BasicVariables {
    static constexpr int kArraySize = 256;

    std::array<qint32, 26> letters{};
    std::array<qint32, kArraySize> array{};

    // The slot of a variable's letter, either case.
    static int letterIndex(char letter) { return (letter & 0x1f) - 1; }

    void clear() { *this = BasicVariables{}; }
};
