/*
 * Picks black or white text for a fill by comparing contrast ratios built from the sRGB relative
 * luminance of each colour.
 */
#include <core/settings/colourcontrast.h>

#include <cmath>

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kWhite = 0xFFFFFF;

// One sRGB channel as linear light.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ColourValue colour) {
    return 0.2126 * linear(colourRed(colour)) + 0.7152 * linear(colourGreen(colour)) +
           0.0722 * linear(colourBlue(colour));
}

} // namespace

double contrastRatio(ColourValue first, ColourValue second) {
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

ColourValue textColourOn(ColourValue fill) {
    // Ties go to black. For 0x808080 the luminance is about 0.216, which gives about 5.3 against
    // black and 3.9 against white, so black is chosen.
    return contrastRatio(fill, kBlack) >= contrastRatio(fill, kWhite) ? kBlack : kWhite;
}
