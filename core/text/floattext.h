#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A decimal number as the user types it in the given locale: an optional sign, digits with the
// locale's decimal separator, an optional exponent, blanks around it allowed. Group separators,
// hexadecimal and the words for infinity are not numbers, nor is a value too large for a double.
std::optional<double> platformStrToFloat(const QString& text, const QLocale& locale);
