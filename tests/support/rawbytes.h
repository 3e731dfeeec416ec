#pragma once

#include <QByteArray>

#include <cstddef>

// All the bytes of a string literal, NULs included, without its terminating NUL.
template <std::size_t N> QByteArray rawBytes(const char (&literal)[N]) {
    return QByteArray(literal, qsizetype(N - 1));
}
