#pragma once

#include <core/settings/colournotation.h>

#include <QColor>

// Settings hold colours as 0x00BBGGRR values; widgets paint with QColor.
inline QColor toQColor(ColourValue value) {
    return QColor(colourRed(value), colourGreen(value), colourBlue(value));
}

inline ColourValue toColourValue(const QColor& colour) {
    return colourFromRgb(colour.red(), colour.green(), colour.blue());
}

// A colour part-way from one to another: share 0 gives from, share 1 gives to.
inline QColor mixedColour(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}
