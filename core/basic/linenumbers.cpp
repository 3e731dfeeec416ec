#include <core/basic/linenumbers.h>

#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <algorithm>

namespace {

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Far above the module's last line number, yet ten times it still fits in 64 bits.
constexpr qint64 kSaturatedNumber = 999'999'999'999;

bool isCommentLine(const QString& line) {
    return trimText(line).startsWith(u'\'');
}

} // namespace

bool hasLineNumbers(const QStringList& lines) {
    // A line that begins with a digit is never blank, so the first character alone decides.
    for (const QString& line : lines) {
        if (!line.isEmpty() && line.front().unicode() >= u'1' && line.front().unicode() <= u'9')
            return true;
    }
    return false;
}

QStringList removeLineNumbers(const QStringList& lines) {
    QStringList result;
    result.reserve(lines.size());
    for (const QString& line : lines) {
        if (isCommentLine(line)) {
            result.append(line);
            continue;
        }
        qsizetype cut = 0;
        while (cut < line.size() && isAsciiDigit(line[cut]))
            ++cut;
        if (cut < line.size() && line[cut] == u' ')
            ++cut;
        result.append(cut == 0 ? line : line.sliced(cut));
    }
    return result;
}

int firstLineNumber(const QString& numberBoxText) {
    // The box takes digits only, so a hexadecimal prefix is no number here either.
    return readInteger(numberBoxText, IntegerForms::Decimal).value_or(kDefaultFirstLineNumber);
}

QStringList addLineNumbers(const QStringList& lines, int firstNumber) {
    QStringList result = removeLineNumbers(lines);
    if (hasLineNumbers(result))
        return result;
    // 64 bits, so a first number near the integer limit keeps counting upwards.
    qint64 number = firstNumber;
    for (QString& line : result) {
        line = QString::number(number) + u' ' + line;
        number += kLineNumberStep;
    }
    return result;
}

qint64 digitsValue(QStringView digits) {
    qint64 value = 0;
    for (const QChar c : digits)
        value = std::min(value * 10 + (c.unicode() - u'0'), kSaturatedNumber);
    return value;
}

std::optional<NumberedText> splitLineNumber(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && isAsciiDigit(line[end]))
        ++end;
    if (end == 0)
        return std::nullopt;
    qsizetype text = end;
    while (text < line.size() && (line[text] == u' ' || line[text] == u'\t'))
        ++text;
    return NumberedText{digitsValue(line.first(end)), line.sliced(text)};
}

std::optional<int> editorLineOfNumber(const QStringList& lines, qint64 number) {
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString line = trimText(lines[i]);
        if (const std::optional<NumberedText> numbered = splitLineNumber(line);
            numbered && numbered->number == number)
            return i;
    }
    return std::nullopt;
}
