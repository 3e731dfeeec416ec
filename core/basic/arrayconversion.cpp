/*
 * Turns a table of numbers into element lines for the array. The scale is read first, then a
 * Converter rounds each field and numbers the lines it is given, its count being the next index.
 * The plain path reads line by line and gives up on the first bad field. The packed path first
 * gathers every field of the text so that pairs can span line ends, then writes them two by two.
 */
#include <core/basic/arrayconversion.h>

#include <core/basic/datafields.h>
#include <core/text/floattext.h>

#include <QCoreApplication>
#include <QStringView>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int arraySize = 256;

QString notAnIntegerMessage() {
    return QCoreApplication::translate("ArrayConversion",
                                       "データを整数にできません．処理を中止しました．");
}

QString tooManyMessage() {
    return QCoreApplication::translate("ArrayConversion",
                                       "データ数が配列の上限 256 を超えました．");
}

QString tooManyPairsMessage() {
    return QCoreApplication::translate("ArrayConversion", "データ数が配列の上限を超えました．");
}

class Converter {
public:
    Converter(double scale, const QLocale& locale)
        : scale_(scale)
        , locale_(locale) {}

    // The field's number times the scale, halves rounded away from zero; nothing for a field that
    // is no number or a result beyond 64 bits.
    std::optional<std::int64_t> rounded(const QString& field) const {
        const std::optional<double> number = platformStrToFloat(field, locale_);
        if (!number)
            return std::nullopt;
        const double product = *number * scale_;
        // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3. With a scale of 100, the
        // field 1.234 gives 123.4, plus 0.5 is 123.9, truncated to 123.
        const double value = std::trunc(product >= 0 ? product + 0.5 : product - 0.5);
        // 2^63 itself is a double; anything from there on has no 64-bit integer.
        constexpr double limit = 9223372036854775808.0;
        // The negated form also turns NaN and infinities away, since every comparison with NaN is
        // false.
        if (!(value >= -limit && value < limit))
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }

    int count() const { return count_; }
    bool full() const { return count_ == arraySize; }

    void addDecimal(std::int64_t value) { addLine(QString::number(value)); }

    void addPacked(std::int64_t low, std::int64_t high) {
        // Takes the low 16 bits of each half: low 1 and high -1 give 0xFFFF0001, written as
        // "$FFFF0001" with eight upper-case hex digits.
        const auto element = (std::uint32_t(high) & 0xFFFFu) << 16 | (std::uint32_t(low) & 0xFFFFu);
        addLine(u'$' + u"%1"_s.arg(element, 8, 16, QChar(u'0')).toUpper());
    }

    QString text() const { return text_; }

private:
    void addLine(const QString& value) {
        if (count_ > 0)
            text_ += u'\n';
        text_ += u"@["_s + QString::number(count_) + u"] = "_s + value;
        ++count_;
    }

    double scale_;
    const QLocale& locale_;
    int count_ = 0;
    QString text_;
};

// Calls `each` with every line of the text, up to and without its line break, until it returns
// false.
template <typename Each> void forEachLine(QStringView text, Each each) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Uses <= so that text ending in a line break, and empty text, still yield a final empty line,
    // which gives no field.
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!each(text.sliced(start, end - start)))
            return;
        if (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

ArrayConversionResult convertPlain(const QString& text, Converter& converter) {
    const FieldSeparator separator = fieldSeparatorFor(text);
    ArrayConversionResult result;
    QStringList fields;
    bool failed = false;
    forEachLine(text, [&](QStringView line) {
        fields.clear();
        appendDataFields(line, separator, fields);
        for (const QString& field : std::as_const(fields)) {
            const std::optional<std::int64_t> value = converter.rounded(field);
            // An element holds 32 bits; a value cut down to them would be some other number.
            if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
                *value > std::numeric_limits<std::int32_t>::max()) {
                result.messages << notAnIntegerMessage();
                failed = true;
                return false;
            }
            // Checked before adding, so a 257th value stops the whole conversion with no text.
            if (converter.full()) {
                result.messages << tooManyMessage();
                failed = true;
                return false;
            }
            converter.addDecimal(*value);
        }
        return true;
    });
    // A failure leaves the text empty so that the editor keeps its own, and so does input that has
    // no fields.
    if (!failed && converter.count() > 0)
        result.text = converter.text();
    return result;
}

ArrayConversionResult convertPacked(const QString& text, Converter& converter) {
    const FieldSeparator separator = fieldSeparatorFor(text);
    QStringList fields;
    forEachLine(text, [&](QStringView line) {
        // Fields are never cleared here, so a pair may take its low half from the end of one line
        // and its high half from the next.
        appendDataFields(line, separator, fields);
        return true;
    });

    ArrayConversionResult result;
    const qsizetype pairs = fields.size() / 2;
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const std::optional<std::int64_t> low = converter.rounded(fields[2 * pair]);
        const std::optional<std::int64_t> high = converter.rounded(fields[2 * pair + 1]);
        // A bad field stops at once with no text, even if elements were already made.
        if (!low || !high) {
            result.messages << notAnIntegerMessage();
            return result;
        }
        if (converter.full()) {
            result.messages << tooManyPairsMessage();
            // Unlike the plain path, the elements made so far are kept and still become the text.
            break;
        }
        converter.addPacked(*low, *high);
    }
    // An odd field left over becomes an element with a high half of 0. It is still read, so a bad
    // last field leaves no text at all.
    if (fields.size() % 2 != 0) {
        const std::optional<std::int64_t> last = converter.rounded(fields.last());
        if (!last) {
            result.messages << notAnIntegerMessage();
            return result;
        }
        if (converter.full())
            result.messages << tooManyMessage();
        else
            converter.addPacked(*last, 0);
    }
    if (converter.count() > 0)
        result.text = converter.text();
    return result;
}

} // namespace

ArrayConversionResult convertToArrayData(const QString& text, const ArrayConversionChoice& choice,
                                         const QLocale& locale) {
    // An unreadable scale counts as 0, and a scale of 0 returns an empty result: no text and no
    // message.
    const double scale = platformStrToFloat(choice.scaleText, locale).value_or(0.0);
    if (scale == 0.0)
        return {};
    Converter converter(scale, locale);
    return choice.packed ? convertPacked(text, converter) : convertPlain(text, converter);
}
