#pragma once

#include <QtGlobal>

#include <compare>

// A place in the editor's text: 0-based line and 0-based column, the column counted in UTF-16
// code units of that line (a full-width character is one unit, a character outside the Basic
// Multilingual Plane two). Positions order by line, then column.
struct TextPosition {
    int line = 0;
    qsizetype column = 0;

    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};
