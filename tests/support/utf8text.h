#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Texts compared as UTF-8, so a failure message shows them readably. (A PrintTo for QString in
// one test file would not do: the printer of a QStringList is instantiated in many, and the
// linker keeps any one of them.)

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

inline std::vector<std::string> utf8(const QStringList& texts) {
    std::vector<std::string> converted;
    converted.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

inline std::optional<std::string> utf8(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return text->toStdString();
}
