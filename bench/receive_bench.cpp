#include <core/device/receiveassembler.h>
#include <core/monitor/bytemonitor.h>

#include <benchmark/benchmark.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a listing looks like on the line: the echo, numbered lines, some with Japanese comments
// or strings in the code page, a line of output in UTF-8,
// the byte count, and the prompt at the block's end.
QByteArray listingBlock(qsizetype size) {
    const QByteArray lines[] = {
        ">LIST\r\n",
        "10 ' 初期設定 センサー読み取り\r\n",
        "20 FRQ 920600 : BW 125 : SF 7\r\n",
        "30 FOR I=0 TO 255\r\n",
        "40 @(I)=ADC(0) ' 値を保存する\r\n",
        "50 NEXT I\r\n",
        "60 PRINT \"RSSI=\";RSSI\r\n",
        "65 PRINT \"\x8e\xf3\x90\x4d\x8b\xad\x93\x78\"\r\n",
        "受信強度: -71\r\n",
        "70 IF A<10 THEN GOTO 30\r\n",
        "80 END\r\n",
        "[412 bytes]\r\n",
        "OK\r\n",
    };
    QByteArray block;
    while (block.size() < size - 1) {
        for (const QByteArray& line : lines)
            block += line;
    }
    block.truncate(size - 1);
    block += '>';
    return block;
}

} // namespace

// The whole receive path of one block, as the device session runs it: lines cut and built, the
// block recorded in the grid, the prompt taken at the end.
static void BM_ReceiveBlock(benchmark::State& state) {
    const QByteArray block = listingBlock(state.range(0));
    ReceiveAssembler assembler([] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); });
    ByteMonitor grid;
    qsizetype lines = 0;
    for (auto _ : state) {
        const char* data = block.constData();
        qsizetype left = block.size();
        while (left > 0) {
            std::optional<ReceivedLine> line;
            const qsizetype used = assembler.feed(data, left, &line);
            if (line) {
                benchmark::DoNotOptimize(line->text.constData());
                ++lines;
            }
            data += used;
            left -= used;
        }
        grid.recordReceivedBytes(block.constData(), block.size());
        grid.finishReceivedBlock();
        std::optional<QString> prompt = assembler.takePrompt(false);
        benchmark::DoNotOptimize(prompt);
    }
    state.SetBytesProcessed(state.iterations() * block.size());
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceiveBlock)->Arg(4 * 1024)->Arg(64 * 1024);
