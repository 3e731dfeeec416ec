#pragma once

#include <QFont>

// The windows ask for their fonts by name; where those fonts are missing, metric-compatible ones
// stand in (IPAGothic has the exact half- and full-width cells of the Japanese fixed font).
void installFontSubstitutions();

// The fixed-pitch Japanese font of the console and the editor.
QFont fixedJapaneseFont(int pointSize);
// The font of the windows' own controls.
QFont windowFont();
