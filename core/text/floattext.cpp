#include <core/text/floattext.h>

#include <cmath>

std::optional<double> platformStrToFloat(const QString& text, const QLocale& locale) {
    QLocale strict = locale;
    // "1,000" must not pass for a thousand: in a table of values it is two of them.
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
