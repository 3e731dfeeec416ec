/*
 * Holds the numbered lines in a std::map, so lookups, ranges and walks go in ascending line order.
 * Memory is counted as the size of the full listing, recomputed line by line on each call.
 */
#include <sim/basicprogram.h>

bool BasicProgram::store(int number, const QByteArray& text) {
    const auto existing = lines_.find(number);
    const qsizetype replaced =
        existing == lines_.end() ? 0 : listedSize(existing->first, existing->second);
    if (byteCount() - replaced + listedSize(number, text) > kCapacity) {
        return false;
    }
    lines_[number] = text;
    return true;
}

void BasicProgram::removeRange(int first, int last) {
    // With first above last the two bounds would form a reversed range for erase, so nothing is
    // removed.
    if (first > last) {
        return;
    }
    lines_.erase(lines_.lower_bound(first), lines_.upper_bound(last));
}

const QByteArray* BasicProgram::line(int number) const {
    const auto it = lines_.find(number);
    return it == lines_.end() ? nullptr : &it->second;
}

std::optional<int> BasicProgram::firstLine() const {
    if (lines_.empty()) {
        return std::nullopt;
    }
    return lines_.begin()->first;
}

std::optional<int> BasicProgram::lineAfter(int number) const {
    // upper_bound gives the first line strictly after number, even when number itself is not
    // stored.
    const auto it = lines_.upper_bound(number);
    if (it == lines_.end()) {
        return std::nullopt;
    }
    return it->first;
}

QByteArray BasicProgram::listing(int first, int last) const {
    QByteArray text;
    if (first > last) {
        return text;
    }
    for (auto it = lines_.lower_bound(first); it != lines_.end() && it->first <= last; ++it) {
        text += QByteArray::number(it->first) + ' ' + it->second + "\r\n";
    }
    return text;
}

qsizetype BasicProgram::byteCount() const {
    qsizetype total = 0;
    for (const auto& [number, text] : lines_) {
        total += listedSize(number, text);
    }
    return total;
}

qsizetype BasicProgram::listedSize(int number, const QByteArray& text) {
    return QByteArray::number(number).size() + 1 + text.size() + 2;
}
