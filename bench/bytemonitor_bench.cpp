#include <core/monitor/bytemonitor.h>

#include <benchmark/benchmark.h>

// Received bytes recorded into a grid that is already full: every byte shifts the grid.
static void BM_RecordIntoFullGrid(benchmark::State& state) {
    ByteMonitor grid;
    for (int i = 0; i < 1000; ++i)
        grid.recordReceivedByte(static_cast<unsigned char>(i));
    const auto blockSize = state.range(0);
    unsigned char byte = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < blockSize; ++i)
            grid.recordReceivedByte(byte++);
        grid.finishReceivedBlock();
        benchmark::DoNotOptimize(grid.currentColumn());
    }
    state.SetBytesProcessed(state.iterations() * blockSize);
}
BENCHMARK(BM_RecordIntoFullGrid)->Arg(1)->Arg(64)->Arg(4096);

// A sent line of the longest usual length, shown from a cleared grid.
static void BM_PutStrToSg(benchmark::State& state) {
    ByteMonitor grid;
    QString line = QStringLiteral("10 PRINT \"Dalvo1\"; A; ' コメント\r\n");
    while (line.size() < state.range(0))
        line += line;
    line.truncate(state.range(0));
    for (auto _ : state) {
        grid.showSentText(line);
        benchmark::DoNotOptimize(grid.nextColumn());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PutStrToSg)->Arg(16)->Arg(300);

// What the grid view asks for per repaint: every cell's look.
static void BM_CellLooksOfFullGrid(benchmark::State& state) {
    ByteMonitor grid;
    for (int i = 0; i < 600; ++i)
        grid.recordReceivedByte(static_cast<unsigned char>(i));
    for (auto _ : state) {
        for (int row = 0; row < ByteMonitor::kRows; ++row)
            for (int column = 0; column < ByteMonitor::kColumns; ++column)
                benchmark::DoNotOptimize(grid.cellLook(row, column));
    }
    state.SetItemsProcessed(state.iterations() * ByteMonitor::kRows * ByteMonitor::kColumns);
}
BENCHMARK(BM_CellLooksOfFullGrid);
