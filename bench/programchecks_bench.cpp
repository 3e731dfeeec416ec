#include "sampleprogram.h"

#include <core/basic/linenumbers.h>
#include <core/basic/programchecks.h>
#include <core/device/readback.h>
#include <core/text/ansicodepage.h>
#include <core/text/moduletext.h>

#include <benchmark/benchmark.h>

namespace {

// The checks run each time a program is about to go out, so a long clean program is the case
// that has to stay quick.
void BM_CheckCleanProgram(benchmark::State& state) {
    const QStringList& program = tenThousandLines();
    if (!checkProgram(program).isEmpty()) {
        state.SkipWithError("the sample program is expected to be clean");
        return;
    }
    for (auto _ : state) {
        QList<ProgramFinding> findings = checkProgram(program);
        benchmark::DoNotOptimize(findings);
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(program.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckCleanProgram)->Unit(benchmark::kMillisecond);

// A sent line as the console shows it listed back.
QString shownOnConsole(const QString& sent) {
    return moduleLineText(programLineBytes(sent));
}

// Reading back the sample program, which the module holds unchanged.
void BM_CompareReadback(benchmark::State& state) {
    const QStringList& program = tenThousandLines();
    QStringList listing;
    for (const QString& line : program) {
        const QString sent = transferLineToSend(line, false, false);
        const std::optional<NumberedText> numbered = splitLineNumber(sent);
        if (numbered && !numbered->text.isEmpty())
            listing << shownOnConsole(sent);
    }
    if (firstReadbackDifference(program, listing)) {
        state.SkipWithError("the listing is expected to match");
        return;
    }
    for (auto _ : state) {
        auto difference = firstReadbackDifference(program, listing);
        benchmark::DoNotOptimize(difference);
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(program.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CompareReadback)->Unit(benchmark::kMillisecond);

} // namespace
