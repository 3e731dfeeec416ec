#include <core/console/consolelinks.h>

#include <core/basic/linenumbers.h>

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// " in 30", then perhaps the arrival stamp " (2026/12/13 10:11:12.345)".
const QRegularExpression& reportEnding() {
    static const QRegularExpression pattern(
        u" in (\\d{1,9})(?: \\(\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\))?$"_s);
    return pattern;
}

// A label of a few letters without digits, ": ", then the program line as listed.
const QRegularExpression& labelledLine() {
    static const QRegularExpression pattern(u"^[^\\d:]{1,12}:\\s+(\\d{1,9})(?:\\s|$)"_s);
    return pattern;
}

} // namespace

std::optional<qint64> programLineNamedBy(const QString& consoleLine) {
    if (consoleLine.isEmpty() || (consoleLine.front() >= u'0' && consoleLine.front() <= u'9'))
        return std::nullopt;
    for (const QRegularExpression* pattern : {&reportEnding(), &labelledLine()}) {
        const QRegularExpressionMatch match = pattern->match(consoleLine);
        if (match.hasMatch())
            return digitsValue(match.capturedView(1));
    }
    return std::nullopt;
}
