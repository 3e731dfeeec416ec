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
