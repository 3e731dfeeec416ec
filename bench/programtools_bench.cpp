/*
 * Google Benchmark timings of the indentation formatter and of adding and removing line numbers.
 * Each runs over a 10,000-line numbered program built here, not over the shared sample.
 * runOnProgram holds the timed loop and the lines-per-second counter.
 */
#include <core/basic/indentformatter.h>
#include <core/basic/linenumbers.h>

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// A long numbered program with nested blocks, blanks in front and comments, as users paste it.
const QStringList& tenThousandLines() {
    // Built once, on the first call, and shared by all three cases. Line i is numbered (i + 1) *
    // 10 and takes template i % 12, so i = 10 gives "110 " with only a space after the number.
    static const QStringList program = [] {
        const QString lines[] = {
            u"' 初期設定 センサー読み取り"_s,
            u"_LOOP1"_s,
            u"FOR I=0 TO 255"_s,
            u"    IF ADC(0)>100 THEN"_s,
            u"        @(I)=ADC(0) ' 値を保存する"_s,
            u"    ELSE"_s,
            u"        @(I)=0"_s,
            u"    ENDIF"_s,
            u"NEXT I"_s,
            u"PRINT \"RSSI=\";RSSI : PRINT \"SNR=\";SNR"_s,
            u""_s,
            u"RETURN"_s,
        };
        QStringList result;
        result.reserve(10'000);
        for (int i = 0; i < 10'000; ++i)
            result.append(u"%1 "_s.arg((i + 1) * 10) + lines[i % std::size(lines)]);
        return result;
    }();
    return program;
}

template <class Tool> void runOnProgram(benchmark::State& state, Tool tool) {
    const QStringList& program = tenThousandLines();
    for (auto _ : state) {
        QStringList result = tool(program);
        benchmark::DoNotOptimize(result);
    }
    // kIsIterationInvariantRate multiplies the 10,000 by the iteration count and divides by the
    // elapsed time, which gives lines per second.
    state.counters["lines/s"] =
        benchmark::Counter(double(program.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FormatIndentation(benchmark::State& state) {
    runOnProgram(state, [](const QStringList& lines) { return formatIndentation(lines); });
}
BENCHMARK(BM_FormatIndentation)->Unit(benchmark::kMillisecond);

void BM_AddLineNumbers(benchmark::State& state) {
    runOnProgram(state, [](const QStringList& lines) { return addLineNumbers(lines, 100); });
}
BENCHMARK(BM_AddLineNumbers)->Unit(benchmark::kMillisecond);

void BM_RemoveLineNumbers(benchmark::State& state) {
    runOnProgram(state, [](const QStringList& lines) { return removeLineNumbers(lines); });
}
BENCHMARK(BM_RemoveLineNumbers)->Unit(benchmark::kMillisecond);

} // namespace
