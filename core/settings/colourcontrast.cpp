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

ColourValue textColourOn(ColourValue fill) {
    // Contrast ratios (L1 + 0.05) / (L2 + 0.05) against black (luminance 0) and white (1).
    const double l = luminance(fill) + 0.05;
    const double againstBlack = l / 0.05;
    const double againstWhite = 1.05 / l;
    return againstBlack >= againstWhite ? kBlack : kWhite;
}
