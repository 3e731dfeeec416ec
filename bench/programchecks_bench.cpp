#include "sampleprogram.h"

#include <core/basic/programchecks.h>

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

} // namespace
