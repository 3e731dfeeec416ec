/*
 * Keeps ten fixed series colours and hands them out in turn by series index.
 */
#include <core/plot/plotpalette.h>

#include <array>

namespace {

constexpr std::array<ColourValue, 10> kPalette{
    colourFromRgb(0x1C, 0x7E, 0xD6), // blue
    colourFromRgb(0xE8, 0x59, 0x0C), // orange
    colourFromRgb(0x2F, 0x9E, 0x44), // green
    colourFromRgb(0xD6, 0x33, 0x6C), // crimson
    colourFromRgb(0xAE, 0x3E, 0xC9), // purple
    colourFromRgb(0x0C, 0x85, 0x99), // teal
    colourFromRgb(0xB0, 0x89, 0x00), // mustard
    colourFromRgb(0x8B, 0x5A, 0x2B), // brown
    colourFromRgb(0x70, 0x48, 0xE8), // violet
    colourFromRgb(0x86, 0x8E, 0x96), // grey
};

} // namespace

std::span<const ColourValue> seriesPalette() {
    return kPalette;
}

ColourValue seriesColour(qsizetype index) {
    // The index wraps at the palette's size: series 10 takes the first colour again and series 13
    // the fourth.
    return kPalette[size_t(index) % kPalette.size()];
}
