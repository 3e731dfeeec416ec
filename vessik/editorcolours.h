#pragma once

#include <core/settings/colournotation.h>

#include <array>

// The program editor's colours, in the order of the colour dialog's buttons.
enum class EditorColour { ReservedWords, DeviceWords, Comments, Strings, SearchHits };

using EditorColours = std::array<ColourValue, 5>;

inline ColourValue& colourOf(EditorColours& colours, EditorColour which) {
    return colours[std::size_t(which)];
}
inline ColourValue colourOf(const EditorColours& colours, EditorColour which) {
    return colours[std::size_t(which)];
}
