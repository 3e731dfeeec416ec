#pragma once

#include <core/text/ansicodepage.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as the inputs the programs meet: raw bytes, and text as a file or a paste
// would give it.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString fuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The text as it reads back from the module's code page: each character the code page lacks (a
// surrogate pair is one, half of one another) was written as "?", everything else comes back as
// it was.
inline QString asTheCodePageCarriesIt(const QString& text) {
    const QStringList missing = charactersMissingFromAnsi(text);
    QString carried;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString character = text.sliced(i, width);
        carried += missing.contains(character) ? QStringLiteral("?") : character;
        i += width;
    }
    return carried;
}

// A check that holds for every input; breaking it is a finding, like a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (false)
