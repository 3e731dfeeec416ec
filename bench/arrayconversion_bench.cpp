#include <core/basic/arrayconversion.h>
#include <core/basic/subscriptshift.h>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int lineCount = 10'000;

// A table of measured values as pasted into the editor: eight to a line.
QString table(QChar separator) {
    QString text;
    for (int line = 0; line < lineCount; ++line) {
        for (int column = 0; column < 8; ++column) {
            if (column > 0)
                text += separator;
            text += QString::number((line * 8 + column) % 1000 * 0.137 - 60.0, 'f', 3);
        }
        text += u'\n';
    }
    return text;
}

// One value on every 39th line and blanks between: every line is read, 256 are converted.
QString sparseValues() {
    QString text;
    for (int line = 0; line < lineCount; ++line)
        text += line % 39 == 0 && line / 39 < 256 ? u"%1\n"_s.arg(line * 0.25) : u"   \n"_s;
    return text;
}

void convert(benchmark::State& state, const QString& text, bool packed) {
    const QLocale locale = QLocale::c();
    const ArrayConversionChoice choice{u"100"_s, packed};
    qsizetype produced = 0;
    for (auto _ : state) {
        const ArrayConversionResult result = convertToArrayData(text, choice, locale);
        produced = result.text ? result.text->size() : 0;
        benchmark::DoNotOptimize(produced);
    }
    state.counters["chars out"] = double(produced);
    state.counters["lines/s"] =
        benchmark::Counter(double(lineCount), benchmark::Counter::kIsIterationInvariantRate);
}

// Packed, every field of every line is cut out before the pairs are converted.
void BM_ArrayConversionPackedCommas(benchmark::State& state) {
    static const QString text = table(u',');
    convert(state, text, true);
}
BENCHMARK(BM_ArrayConversionPackedCommas)->Unit(benchmark::kMillisecond);

void BM_ArrayConversionPackedTabs(benchmark::State& state) {
    static const QString text = table(u'\t');
    convert(state, text, true);
}
BENCHMARK(BM_ArrayConversionPackedTabs)->Unit(benchmark::kMillisecond);

// Plain, the 257th value ends the conversion; the whole text is still searched for a tab.
void BM_ArrayConversionPlainBeyondLimit(benchmark::State& state) {
    static const QString text = table(u',');
    convert(state, text, false);
}
BENCHMARK(BM_ArrayConversionPlainBeyondLimit)->Unit(benchmark::kMillisecond);

void BM_ArrayConversionPlainSparse(benchmark::State& state) {
    static const QString text = sparseValues();
    convert(state, text, false);
}
BENCHMARK(BM_ArrayConversionPlainSparse)->Unit(benchmark::kMillisecond);

// A whole program of element lines selected and moved up the array.
void BM_SubscriptShift(benchmark::State& state) {
    QString selection;
    for (int line = 0; line < lineCount; ++line)
        selection += u"@[%1] = %2 : I2CD[%3] = @[$%4]\n"_s.arg(line % 256)
                         .arg(line)
                         .arg(line % 8)
                         .arg(line % 256, 0, 16);
    const SubscriptShiftChoice choice{u"3"_s, SubscriptArray::At};
    qsizetype produced = 0;
    for (auto _ : state) {
        produced = shiftSubscripts(selection, choice)->size();
        benchmark::DoNotOptimize(produced);
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(lineCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SubscriptShift)->Unit(benchmark::kMillisecond);

} // namespace
