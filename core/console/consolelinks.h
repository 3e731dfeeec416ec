#pragma once

#include <QString>

#include <optional>

// Console lines that lead to a program line. The module names the line of its error reports at
// their end ("Syntax error in 30", "Undefined line in 20", "Break in 40", the time stamp the
// console adds after it), and the comparison after a transfer shows each differing line as sent
// and as the module holds it behind a short label ("送信: 120 PRINT A"). The program line's
// number, or nothing for any other line: an echo or a listing line begins with its own number
// and leads nowhere, being where it is.
std::optional<qint64> programLineNamedBy(const QString& consoleLine);
