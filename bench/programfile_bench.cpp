/*
 * Google Benchmark timings of encoding and decoding program files, and of readProgramFileBytes,
 * over the shared 10,000-line sample. Each runs in a code-page format and in a UTF-8 format, both
 * with CRLF line ends. Three helpers hold the timed loops, and the BM_ functions only pick the
 * format. Each helper ends with setRates, so every case reports bytes per second of the encoded
 * file and lines per second.
 */
#include <core/files/programfile.h>
#include <core/files/programfilereading.h>

#include "sampleprogram.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bytes are counted per iteration from the encoded size. The line rate always uses the shared
// sample's count, which the one-missing case keeps because it only lengthens one line.
void setRates(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["lines/s"] = benchmark::Counter(double(tenThousandLines().size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void decodeProgram(benchmark::State& state, ProgramFileFormat format) {
    // Encoded once, before the loop, so only the decoding is timed.
    const QByteArray bytes = encodeProgramFile(tenThousandLines(), format);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeProgramFile(bytes));
    setRates(state, bytes.size());
}

// What opening a file costs with the decision whether it is a program text and whether it saves
// back as read, beside decodeProgram's plain decoding.
void readProgram(benchmark::State& state, ProgramFileFormat format) {
    const QByteArray bytes = encodeProgramFile(tenThousandLines(), format);
    for (auto _ : state)
        benchmark::DoNotOptimize(readProgramFileBytes(bytes));
    setRates(state, bytes.size());
}

void encodeProgram(benchmark::State& state, ProgramFileFormat format) {
    const QStringList& lines = tenThousandLines();
    qsizetype size = 0;
    for (auto _ : state) {
        // Keeps the size from the last pass for setRates. DoNotOptimize on the data stops the
        // encoding from being dropped as unused.
        const QByteArray bytes = encodeProgramFile(lines, format);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    setRates(state, size);
}

constexpr ProgramFileFormat kCp932{TextEncoding::Ansi, false, LineEndStyle::CrLf};
constexpr ProgramFileFormat kUtf8{TextEncoding::Utf8, false, LineEndStyle::CrLf};

} // namespace

static void BM_DecodeProgramCp932(benchmark::State& state) {
    decodeProgram(state, kCp932);
}
BENCHMARK(BM_DecodeProgramCp932)->Unit(benchmark::kMillisecond);

static void BM_DecodeProgramUtf8(benchmark::State& state) {
    decodeProgram(state, kUtf8);
}
BENCHMARK(BM_DecodeProgramUtf8)->Unit(benchmark::kMillisecond);

static void BM_ReadProgramCp932(benchmark::State& state) {
    readProgram(state, kCp932);
}
BENCHMARK(BM_ReadProgramCp932)->Unit(benchmark::kMillisecond);

static void BM_ReadProgramUtf8(benchmark::State& state) {
    readProgram(state, kUtf8);
}
BENCHMARK(BM_ReadProgramUtf8)->Unit(benchmark::kMillisecond);

static void BM_EncodeProgramCp932(benchmark::State& state) {
    encodeProgram(state, kCp932);
}
BENCHMARK(BM_EncodeProgramCp932)->Unit(benchmark::kMillisecond);

static void BM_EncodeProgramUtf8(benchmark::State& state) {
    encodeProgram(state, kUtf8);
}
BENCHMARK(BM_EncodeProgramUtf8)->Unit(benchmark::kMillisecond);

// One character the code page lacks sends the whole text down the encoder's slow path.
static void BM_EncodeProgramCp932OneMissing(benchmark::State& state) {
    // This is a copy, so the shared sample that the other cases read stays as it was. The change
    // lands on the line numbered 50010, in the middle of the program.
    QStringList lines = tenThousandLines();
    lines[5'000] += u" ' 한"_s;
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = encodeProgramFile(lines, kCp932);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    setRates(state, size);
}
BENCHMARK(BM_EncodeProgramCp932OneMissing)->Unit(benchmark::kMillisecond);
