#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <map>

// What a program can store: variables named by a letter and any letters or digits after it
// ("A", "A0", "COUNT", letter case ignored) and the array @[].
struct BasicVariables {
    static constexpr int kArraySize = 256;
    // The module's variable memory is small: a program naming more variables runs out of it.
    static constexpr std::size_t kMaxNames = 256;

    std::map<QByteArray, qint32> named;
    std::array<qint32, kArraySize> array{};

    // A variable never assigned holds 0.
    qint32 value(const QByteArray& name) const {
        const auto it = named.find(name.toUpper());
        return it == named.end() ? 0 : it->second;
    }
    // Where the variable is kept, made when first needed; nullptr when memory is full.
    qint32* slot(const QByteArray& name) {
        const QByteArray key = name.toUpper();
        const auto it = named.find(key);
        if (it != named.end())
            return &it->second;
        if (named.size() >= kMaxNames)
            return nullptr;
        return &named[key];
    }

    void clear() { *this = BasicVariables{}; }
};
