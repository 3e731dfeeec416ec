#include <core/plot/plotnumbers.h>

#include <QHash>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Digits right after one of these are part of a word ("ADC0", "I2C"), not a reading.
bool gluesDigits(QChar c) {
    return isAsciiLetter(c) || isDigit(c) || c == u'_';
}

// What may follow a number as its unit: "℃", "ms", "dBm", "%".
bool isUnitCharacter(QChar c) {
    return c.isLetter() || c == u'%' || c == u'°' || c == u'℃' || c == u'‰';
}

bool isNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'(' || c == u')' || c == u'[' ||
           c == u']' || c == u'{' || c == u'}';
}

struct Match {
    qsizetype end = 0;
    // Not a number after all when it does not fit a double ("1e999").
    std::optional<double> value;
};

bool digitAt(QStringView line, qsizetype at) {
    return at < line.size() && isDigit(line[at]);
}

qsizetype skipDigits(QStringView line, qsizetype at) {
    while (digitAt(line, at))
        ++at;
    return at;
}

// A decimal number from start (a sign, a digit or a point followed by a digit).
Match decimalAt(QStringView line, qsizetype start) {
    qsizetype at = start;
    const bool negative = line[at] == u'-';
    if (line[at] == u'-' || line[at] == u'+')
        ++at;
    const qsizetype digitsFrom = at;
    at = skipDigits(line, at);
    if (at < line.size() && line[at] == u'.' && (at > digitsFrom || digitAt(line, at + 1)))
        at = skipDigits(line, at + 1);
    if (at < line.size() && (line[at] == u'e' || line[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < line.size() && (line[exponent] == u'-' || line[exponent] == u'+'))
            ++exponent;
        if (digitAt(line, exponent))
            at = skipDigits(line, exponent);
    }
    std::string text;
    text.reserve(size_t(at - start) + 1);
    if (negative)
        text += '-';
    for (qsizetype i = digitsFrom; i < at; ++i)
        text += char(line[i].unicode());
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Match match{at, std::nullopt};
    if (error == std::errc() && std::isfinite(value))
        match.value = value;
    return match;
}

Match hexAt(QStringView line, qsizetype digitsFrom) {
    double value = 0;
    qsizetype at = digitsFrom;
    for (; at < line.size() && isHexDigit(line[at]); ++at) {
        const char16_t c = line[at].unicode();
        const int digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
        value = value * 16 + digit;
    }
    return {at, std::isfinite(value) ? std::optional<double>(value) : std::nullopt};
}

// The number that starts at `at`, if one does.
std::optional<Match> numberAt(QStringView line, qsizetype at) {
    if (at > 0 && gluesDigits(line[at - 1]))
        return std::nullopt;
    // The rest of a dotted word or version: "v1.2.3" holds no reading, "1.2.3" only 1.2.
    if (at > 1 && line[at - 1] == u'.' && gluesDigits(line[at - 2]))
        return std::nullopt;
    const QChar c = line[at];
    const auto hexDigitAt = [&](qsizetype i) {
        return i < line.size() && isHexDigit(line[i]);
    };
    if (c == u'$' && hexDigitAt(at + 1))
        return hexAt(line, at + 1);
    if (c == u'0' && at + 1 < line.size() && (line[at + 1] == u'x' || line[at + 1] == u'X') &&
        hexDigitAt(at + 2))
        return hexAt(line, at + 2);
    const auto pointAndDigit = [&](qsizetype i) {
        return i < line.size() && line[i] == u'.' && digitAt(line, i + 1);
    };
    if ((c == u'-' || c == u'+') && (digitAt(line, at + 1) || pointAndDigit(at + 1)))
        return decimalAt(line, at);
    if (isDigit(c) || pointAndDigit(at))
        return decimalAt(line, at);
    return std::nullopt;
}

bool opens(QChar c) {
    return c == u'(' || c == u'[' || c == u'{';
}

bool closes(QChar c) {
    return c == u')' || c == u']' || c == u'}';
}

QChar partner(QChar c) {
    switch (c.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    case u')':
        return u'(';
    case u']':
        return u'[';
    default:
        return u'{';
    }
}

// A name is as long as a legend can show.
constexpr qsizetype kLongestName = 24;

// The word just before a number, from the end of the number before it: "RSSI" in " RSSI=".
// Brackets stay when they enclose part of the name ("RSSI(dBm)"), and go when they only open or
// close a list around the numbers ("[12]").
QString nameBefore(QStringView line, qsizetype from, qsizetype to) {
    qsizetype end = to;
    while (end > from && !isNameCharacter(line[end - 1]))
        --end;
    qsizetype start = end;
    while (start > from && isNameCharacter(line[start - 1]))
        --start;
    QStringView name = line.mid(start, end - start);
    for (bool trimmed = true; trimmed && !name.isEmpty();) {
        trimmed = false;
        const QChar first = name.front();
        const QChar last = name.back();
        if (first == u'.' || closes(first) || (opens(first) && !name.contains(partner(first)))) {
            name = name.mid(1);
            trimmed = true;
        } else if (last == u'.' || opens(last) || (closes(last) && !name.contains(partner(last)))) {
            name.chop(1);
            trimmed = true;
        }
    }
    return name.right(kLongestName).toString();
}

} // namespace

QList<PlotNumber> plotNumbers(QStringView line) {
    QList<PlotNumber> numbers;
    QHash<QString, int> seen;
    qsizetype previousEnd = 0;
    qsizetype at = 0;
    while (at < line.size() && numbers.size() < kMostNumbersPerLine) {
        const std::optional<Match> match = numberAt(line, at);
        if (!match) {
            ++at;
            continue;
        }
        qsizetype end = match->end;
        while (end < line.size() && isUnitCharacter(line[end]))
            ++end;
        if (match->value) {
            QString name = nameBefore(line, previousEnd, at);
            if (name.isEmpty())
                name = QString::number(numbers.size() + 1);
            const int count = ++seen[name];
            if (count > 1)
                name += u'#' + QString::number(count);
            numbers.append({name, *match->value});
        }
        previousEnd = end;
        at = end;
    }
    return numbers;
}

bool mayHoldPlotNumbers(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isDigit(line[i]) || (line[i] == u'$' && i + 1 < line.size() && isHexDigit(line[i + 1])))
            return true;
    }
    return false;
}
