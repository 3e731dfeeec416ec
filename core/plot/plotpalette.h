#pragma once

#include <core/settings/colournotation.h>

#include <QtGlobal>

#include <span>

// The colours series are drawn in, in the order series come. Each stands out at least 3:1 from
// both black and white, so a curve reads on a dark plot and on a printed picture alike, and the
// hues are far enough apart to tell ten series from each other; an eleventh takes the first again.
std::span<const ColourValue> seriesPalette();
ColourValue seriesColour(qsizetype index);
