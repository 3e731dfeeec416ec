/*
 * Google Benchmark timings of building the reference manual's contents and index, from lines and
 * from raw file bytes. It also times sorting the index and narrowing it with a title search. All
 * cases read one 20,000-line manual, built once from the sample file in the data folder. The sort
 * and search cases build their input outside the timed loop.
 */
#include <core/manual/reffile.h>
#include <core/manual/refindex.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// A 20,000-line manual made of copies of the delivered sample, each copy under chapter numbers
// of its own and with titles of its own, so the index holds that many different entries.
const QStringList& longManual() {
    // Runs once and stops with qFatal when the sample can't be opened. Copies repeat until there
    // are exactly 20,000 lines, breaking off mid-copy when needed.
    static const QStringList lines = [] {
        QFile file(QStringLiteral(VESSIK_DATA_DIR "/") +
                   u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the sample manual is missing");
        const QStringList sample = refTextLines(file.readAll());
        static const QRegularExpression numbered(u"^(\\d+)(\\.[\\d.]*\\s+)(\\S.*)$"_s);
        QStringList manual;
        for (int copy = 0; manual.size() < 20000; ++copy) {
            for (const QString& line : sample) {
                const QRegularExpressionMatch m = numbered.match(line);
                // A numbered line gets its first number raised by copy * 5, and each " ." in its
                // title becomes " (copy) .". In copy 2, "3.1 Title" becomes "13.1 Title". Lines
                // without a leading number are copied as they are.
                if (m.hasMatch()) {
                    manual.append(QString::number(m.captured(1).toInt() + copy * 5) +
                                  m.captured(2) +
                                  m.captured(3).replace(u" ."_s, u" (%1) ."_s.arg(copy)));
                } else {
                    manual.append(line);
                }
                if (manual.size() == 20000)
                    break;
            }
        }
        return manual;
    }();
    return lines;
}

QByteArray longManualBytes() {
    // Adds a UTF-8 byte order mark, CRLF between lines and a final CRLF, so the bytes case also
    // times refTextLines splitting a file.
    return "\xEF\xBB\xBF" + longManual().join(u"\r\n"_s).toUtf8() + "\r\n";
}

} // namespace

// The viewer builds the index once per manual, at start and after a PDF extraction.
static void BM_RefContentsOfLines(benchmark::State& state) {
    const QStringList& lines = longManual();
    qsizetype rows = 0;
    for (auto _ : state) {
        const RefContents contents = buildRefContents(lines);
        rows = contents.index.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RefContentsOfLines)->Unit(benchmark::kMillisecond);

static void BM_RefContentsOfFileBytes(benchmark::State& state) {
    const QByteArray bytes = longManualBytes();
    for (auto _ : state) {
        const RefContents contents = buildRefContents(refTextLines(bytes));
        benchmark::DoNotOptimize(contents.index.size());
    }
}
BENCHMARK(BM_RefContentsOfFileBytes)->Unit(benchmark::kMillisecond);

static void BM_RefIndexSort(benchmark::State& state) {
    const QList<RefIndexRow> index = buildRefContents(longManual()).index;
    QList<RefIndexRow> fileOrder;
    for (const QString& line : longManual()) {
        if (auto row = refContentsEntry(line.trimmed()))
            fileOrder.append(*row);
    }
    for (auto _ : state) {
        // Each pass copies the file-order rows, so every sort starts from the same unsorted list.
        // The copy is timed along with the sort.
        QList<RefIndexRow> rows = fileOrder;
        sortRefIndex(rows);
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows"] = double(index.size());
}
BENCHMARK(BM_RefIndexSort)->Unit(benchmark::kMillisecond);

// Every keystroke in the viewer's search box narrows the whole index again.
static void BM_RefTitleSearch(benchmark::State& state) {
    const QList<RefIndexRow> index = buildRefContents(longManual()).index;
    qsizetype found = 0;
    for (auto _ : state) {
        found = matchingRefRows(index, u"print"_s).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_RefTitleSearch)->Unit(benchmark::kMicrosecond);
