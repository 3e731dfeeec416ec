// A table pasted into the editor, converted to array data in both modes. The element lines are
// numbered from 0 without a gap and never beyond the array's 256; whatever converts one number to
// an element also converts it in pairs, and a packed element holds the two plain values' low 16
// bits each, the first one low.
#include "fuzzinput.h"

#include <core/basic/arrayconversion.h>

#include <QRegularExpression>

#include <cstdint>

namespace {

// The values of the element lines, in order; nothing when a line is not the next element.
std::optional<QList<qint64>> elements(const QString& text, const QRegularExpression& line,
                                      int base) {
    QList<qint64> values;
    for (const QString& each : text.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(each);
        if (!match.hasMatch() || match.captured(1) != QString::number(values.size()))
            return std::nullopt;
        bool ok = false;
        values << match.captured(2).toLongLong(&ok, base);
        if (!ok)
            return std::nullopt;
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QRegularExpression decimalLine(QStringLiteral("^@\\[(\\d+)\\] = (-?\\d+)$"));
    static const QRegularExpression packedLine(
        QStringLiteral("^@\\[(\\d+)\\] = \\$([0-9A-F]{8})$"));
    const QString text = fuzzText(data, size);
    ArrayConversionChoice choice;
    choice.scaleText = QStringLiteral("1");
    choice.packed = false;
    const ArrayConversionResult plain = convertToArrayData(text, choice, QLocale::c());
    choice.packed = true;
    const ArrayConversionResult packed = convertToArrayData(text, choice, QLocale::c());

    // One number per element: the text, or the message why there is none, never both.
    FUZZ_CHECK(!plain.text || plain.messages.isEmpty());
    std::optional<QList<qint64>> values;
    if (plain.text) {
        values = elements(*plain.text, decimalLine, 10);
        FUZZ_CHECK(values && values->size() <= 256);
        for (const qint64 value : *values)
            FUZZ_CHECK(value >= INT32_MIN && value <= INT32_MAX);
    }
    if (packed.text) {
        const std::optional<QList<qint64>> pairs = elements(*packed.text, packedLine, 16);
        FUZZ_CHECK(pairs && pairs->size() <= 256);
        if (values) {
            // At most 256 numbers make at most 128 pairs: all of them are there.
            FUZZ_CHECK(packed.messages.isEmpty());
            FUZZ_CHECK(pairs->size() == (values->size() + 1) / 2);
            for (qsizetype k = 0; k < pairs->size(); ++k) {
                const quint32 low = quint32((*values)[2 * k]) & 0xFFFFu;
                const quint32 high =
                    2 * k + 1 < values->size() ? quint32((*values)[2 * k + 1]) & 0xFFFFu : 0;
                FUZZ_CHECK(quint32((*pairs)[k]) == (high << 16 | low));
            }
        }
    } else {
        FUZZ_CHECK(!values);
    }
    return 0;
}
