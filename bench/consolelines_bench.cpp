// What a console line costs in memory: 100,000 lines of readings (about 20 characters, as a
// module streams them) with their arrival times, held as the console holds them. Reports the
// bytes a line takes by the store's own count and by the allocator's (what the heap grew by),
// and the time to append and to let the oldest go, as a stream does once the console is full.
#include <core/console/consolelines.h>

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <malloc.h>

namespace {

QString reading(int n) {
    return QStringLiteral("%1, %2, -%3.5").arg(n).arg(n * 37 % 4096).arg(n % 100);
}

} // namespace

static void BM_ConsoleLinesHeld(benchmark::State& state) {
    const int count = int(state.range(0));
    QList<QString> texts;
    texts.reserve(count);
    qsizetype characters = 0;
    for (int n = 0; n < count; ++n) {
        texts << reading(1'000'000 + n);
        characters += texts.last().size();
    }
    double storeBytes = 0;
    double heapBytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        ConsoleLines lines;
        for (int n = 0; n < count; ++n)
            lines.append(texts[n], 1'734'000'000'000 + n);
        heapBytes = double(mallinfo2().uordblks - before);
        storeBytes = double(lines.bytesUsed());
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["chars_per_line"] = double(characters) / count;
    state.counters["store_bytes_per_line"] = storeBytes / count;
    state.counters["heap_bytes_per_line"] = heapBytes / count;
}
BENCHMARK(BM_ConsoleLinesHeld)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A full console: each frame's lines come in at the end and as many leave at the front. The
// texts are made before the clock runs, so that only the store is timed; a ring of them keeps
// the lengths varied as a stream's are.
static void BM_ConsoleLinesStream(benchmark::State& state) {
    ConsoleLines lines;
    for (int n = 0; n < 100'000; ++n)
        lines.append(reading(n), n);
    constexpr int kRing = 1024; // a power of two: the next text is a mask away
    QList<QString> texts;
    texts.reserve(kRing);
    for (int n = 0; n < kRing; ++n)
        texts << reading(100'000 + n);
    const int perFrame = int(state.range(0));
    int n = 100'000;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i, ++n)
            lines.append(texts[n & (kRing - 1)], n);
        lines.removeFirst(perFrame);
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_ConsoleLinesStream)->Arg(80)->Arg(330);
