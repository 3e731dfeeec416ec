/*
 * Reads integers from text in one left-to-right pass: blanks, then a sign, then an optional
 * hexadecimal prefix that the forms allow, then digits summed in 64 bits and held to a bound after
 * each digit. platformStrToInt fixes the forms to the widest choice, and notAnIntegerMessage words
 * a failure.
 */
#include <core/text/integertext.h>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<int> readInteger(QStringView text, IntegerForms forms) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (forms != IntegerForms::Decimal && i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (forms == IntegerForms::DecimalOrAnyHex && i + 1 < n && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // An empty text, or a sign or prefix with no digit after it, is no number.
    if (i >= n)
        return std::nullopt;

    std::uint64_t value = 0;
    // Decimal allows -2147483648 but not +2147483648, and hex allows any 32-bit pattern; checking
    // after each digit keeps the 64-bit sum far from overflow.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < n; ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0 || (!hex && digit > 9))
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    auto result = static_cast<std::int64_t>(value);
    // Example: "$FF00000F" sums to 4278190095, which is above 0x7FFFFFFF, so 4294967296 is taken
    // off to give -16777201; a leading minus then negates that.
    if (hex && result > 0x7FFFFFFF)
        result -= 0x100000000ll;
    if (negative)
        result = -result;
    return static_cast<int>(result);
}

std::optional<int> platformStrToInt(const QString& text) {
    return readInteger(text, IntegerForms::DecimalOrAnyHex);
}

QString notAnIntegerMessage(const QString& text) {
    return u"'%1' is not a valid integer value"_s.arg(text);
}
