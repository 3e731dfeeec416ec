#pragma once

#include <QString>

#include <optional>
#include <span>

// Colours are 0x00BBGGRR values and are written as colour names ("clAqua") or as
// "$" and eight hexadecimal digits ("$0086B0F0").
using ColourValue = quint32;

struct NamedColour {
    const char16_t* name;
    ColourValue value;
};

std::span<const NamedColour> namedColours();

// The name when the value has one, otherwise "$" and eight upper-case hexadecimal digits.
QString colourToText(ColourValue value);

// A colour name (case of a to z ignored), "$" and hexadecimal digits, or a decimal number;
// nothing for any other text.
std::optional<ColourValue> colourFromText(const QString& text);

inline constexpr ColourValue colourFromRgb(int red, int green, int blue) {
    return ColourValue(red & 0xFF) | (ColourValue(green & 0xFF) << 8) |
           (ColourValue(blue & 0xFF) << 16);
}
inline constexpr int colourRed(ColourValue value) {
    return int(value & 0xFF);
}
inline constexpr int colourGreen(ColourValue value) {
    return int((value >> 8) & 0xFF);
}
inline constexpr int colourBlue(ColourValue value) {
    return int((value >> 16) & 0xFF);
}
