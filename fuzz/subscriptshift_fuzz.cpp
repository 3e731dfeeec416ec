// A selection whose subscripts are shifted, for both arrays. Nothing but subscripts changes; a
// subscript that changed became the sum in decimal of a 32-bit value and the amount; and a shift
// undone and done again gives the same text as the shift alone.
#include "fuzzinput.h"

#include <core/basic/subscriptshift.h>

#include <QRegularExpression>

#include <cstdint>

namespace {

std::optional<QString> shifted(const QString& text, SubscriptArray array, int amount) {
    SubscriptShiftChoice choice;
    choice.amountText = QString::number(amount);
    choice.array = array;
    return shiftSubscripts(text, choice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    constexpr int kAmount = -7;
    const QString text = fuzzText(data, size);
    for (const SubscriptArray array : {SubscriptArray::At, SubscriptArray::I2cd}) {
        const std::optional<QString> once = shifted(text, array, kAmount);
        FUZZ_CHECK(once.has_value());
        // Cut at every "]", the pieces pair up; in each, everything up to its last "[" stays.
        const QStringList before = text.split(u']');
        const QStringList after = once->split(u']');
        FUZZ_CHECK(before.size() == after.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i] == after[i])
                continue;
            const qsizetype bracket = before[i].lastIndexOf(u'[');
            FUZZ_CHECK(bracket >= 0 && after[i].size() > bracket + 1);
            FUZZ_CHECK(after[i].first(bracket + 1) == before[i].first(bracket + 1));
            const QString subscript = after[i].sliced(bracket + 1);
            FUZZ_CHECK(decimal.match(subscript).hasMatch());
            bool ok = false;
            const qint64 old = subscript.toLongLong(&ok) - kAmount;
            FUZZ_CHECK(ok && old >= INT32_MIN && old <= INT32_MAX);
        }
        const std::optional<QString> back = shifted(*once, array, -kAmount);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(shifted(*back, array, kAmount) == once);
        FUZZ_CHECK(!shifted(text, array, 0));
    }
    return 0;
}
