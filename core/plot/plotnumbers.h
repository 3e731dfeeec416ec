#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A reading in a line the module printed: its value and the name of the series it belongs to.
struct PlotNumber {
    QString name;
    double value = 0;

    bool operator==(const PlotNumber&) const = default;
};

// A line holding more numbers than this is a dump, not readings; the rest are passed over.
inline constexpr qsizetype kMostNumbersPerLine = 16;

// The numbers a line of the module's output holds, in order. Programs print readings as
// "12, 3.5, -7", "RSSI=-71 LQI=140" or "温度:23.5℃", so:
// - a number is ASCII digits with an optional sign, decimal point and exponent ("-7", ".5",
//   "1.5e-3"), or hexadecimal after "$" or "0x" as the module's BASIC writes it ("$1F", "0x1F");
// - "," and blanks only separate numbers: "1,5" is two numbers, never one and a half;
// - digits glued to an ASCII letter or "_" belong to a word ("ADC0", "I2C", "ch1"), and so do
//   digits after a point in one ("v1.2.3"); a "-" after a digit is no sign ("10-5" is 10, 5);
// - letters right after a number are its unit ("23.5℃", "100ms", "45%") and no part of what
//   follows;
// - full-width digits are text, not numbers.
// Each number is named by the word just before it ("RSSI"); a number with no word of its own is
// named by its place in the line ("1", "2", "3"), and a name met again in the same line gets
// "#2", "#3" added.
QList<PlotNumber> plotNumbers(QStringView line);

// Whether plotNumbers could find a number in the line: it holds an ASCII digit or a "$" before a
// hexadecimal digit. A cheap look for lines that are kept unread.
bool mayHoldPlotNumbers(QStringView line);
