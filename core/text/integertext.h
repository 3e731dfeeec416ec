#pragma once

#include <QString>

#include <optional>

// The integer conversion the whole program uses for texts typed by the user or read from the
// settings file: optional leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$" or "0x". Nothing may follow the digits. Hexadecimal values up to FFFFFFFF wrap
// into the signed range, as colour values such as "$FF00000F" need.
std::optional<int> platformStrToInt(const QString& text);

// The message of a failed conversion, shown to the user as it is.
QString notAnIntegerMessage(const QString& text);
