#pragma once

#include <core/settings/colournotation.h>

// The colour to draw text in on a fill of the given colour: black or white, whichever stands out
// more from it (by the ratio of their relative luminances, as screen guidelines for legible text
// measure it). So a search mark keeps its words legible whatever colour the user picks for it.
ColourValue textColourOn(ColourValue fill);

// How far two colours stand out from each other: the ratio of their relative luminances, each
// plus 0.05, the lighter over the darker (1 for the same colour, 21 for black and white).
double contrastRatio(ColourValue first, ColourValue second);
