#pragma once

#include <core/search/searchengine.h>
#include <core/text/textposition.h>

#include <ostream>

// How GoogleTest shows the core's text positions and matches in a failure message.

inline void PrintTo(const TextPosition& at, std::ostream* out) {
    *out << "(" << at.line << "," << at.column << ")";
}

inline void PrintTo(const SearchMatch& match, std::ostream* out) {
    *out << "[" << match.start << "+" << match.length << "]";
}
