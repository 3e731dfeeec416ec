#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which hexadecimal forms a reading takes besides decimal digits.
enum class IntegerForms {
    Decimal,            // decimal digits only
    DecimalOrDollarHex, // also hexadecimal digits after "$"
    DecimalOrAnyHex,    // also hexadecimal digits after "$" or "0x"
};

// An integer in a text: optional leading blanks, an optional sign, then decimal digits or, when
// forms allows, hexadecimal digits after their prefix. Nothing may follow the digits.
// Hexadecimal values up to FFFFFFFF wrap into the signed range, as colour values such as
// "$FF00000F" need.
std::optional<int> readInteger(QStringView text, IntegerForms forms);

// The integer conversion the whole program uses for texts typed by the user or read from the
// settings file, where nothing narrower is asked for: decimal, "$" or "0x" hexadecimal.
std::optional<int> platformStrToInt(const QString& text);

// The message of a failed conversion, shown to the user as it is.
QString notAnIntegerMessage(const QString& text);
