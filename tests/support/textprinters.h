#pragma once

#include <core/search/searchengine.h>
#include <core/text/textposition.h>

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// How GoogleTest shows the core's text positions and matches in a failure message.

inline void PrintTo(const TextPosition& at, std::ostream* out) {
    *out << "(" << at.line << "," << at.column << ")";
}

inline void PrintTo(const SearchMatch& match, std::ostream* out) {
    *out << "[" << match.start << "+" << match.length << "]";
}

// Lines as UTF-8 with tabs shown as \t, to compare so that a failure shows readable text that
// tells indentation from blanks. (A PrintTo for QString in only some test files would clash
// with the byte dump the others instantiate.)
inline std::vector<std::string> shownLines(const QStringList& lines) {
    std::vector<std::string> shown;
    shown.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        shown.push_back(QString(line).replace(u'\t', QStringLiteral("\\t")).toStdString());
    return shown;
}
