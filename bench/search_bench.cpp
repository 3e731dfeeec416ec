/*
 * Google Benchmark timings of the plain and regex search engines marking every match in the shared
 * 10,000-line sample. It also times one search run that must read to a text found only on an added
 * final line. findAllLines configures an engine once, and then each pass calls findAll on every
 * line. ReadOnlyLines lets searchReplace walk the list without changing it.
 */
#include <core/search/searchengine.h>
#include <core/search/searchreplace.h>

#include "sampleprogram.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class Engine>
void findAllLines(benchmark::State& state, const QString& pattern, SearchOptions options) {
    const QStringList& program = tenThousandLines();
    Engine engine;
    engine.setOptions(options);
    engine.setPattern(pattern);
    qsizetype matches = 0;
    for (auto _ : state) {
        // Reset on each pass, so the matches counter holds one pass over the program rather than
        // the sum over all passes.
        matches = 0;
        for (const QString& line : program)
            matches += engine.findAll(line).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
    state.counters["lines/s"] =
        benchmark::Counter(double(program.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// A target that replaces nothing: a search run over the whole text for a word on its last line.
class ReadOnlyLines final : public SearchTarget {
public:
    // Keeps only a reference, so the list must outlive the target. The benchmark's local copy
    // does.
    explicit ReadOnlyLines(const QStringList& lines)
        : lines_(lines) {}
    int lineCount() const override { return int(lines_.size()); }
    QString lineText(int line) const override { return lines_.at(line); }
    // Replacing does nothing, and a selection only passes its end to DoNotOptimize, so the run's
    // cost is the reading and matching.
    void replace(int, qsizetype, qsizetype, const QString&) override {}
    void select(TextPosition, TextPosition to) override { benchmark::DoNotOptimize(to); }

private:
    const QStringList& lines_;
};

} // namespace

// One repaint marks every painted line; these run findAll over 10,000 lines, the worst a whole
// program could ask.
static void BM_FindAllPlain(benchmark::State& state) {
    findAllLines<PlainSearchEngine>(state, u"print"_s, {});
}
BENCHMARK(BM_FindAllPlain);

static void BM_FindAllPlainMatchCase(benchmark::State& state) {
    findAllLines<PlainSearchEngine>(state, u"PRINT"_s, {true, false});
}
BENCHMARK(BM_FindAllPlainMatchCase);

static void BM_FindAllPlainWholeWord(benchmark::State& state) {
    findAllLines<PlainSearchEngine>(state, u"i"_s, {false, true});
}
BENCHMARK(BM_FindAllPlainWholeWord);

static void BM_FindAllPlainJapanese(benchmark::State& state) {
    findAllLines<PlainSearchEngine>(state, u"値"_s, {});
}
BENCHMARK(BM_FindAllPlainJapanese);

static void BM_FindAllRegexLiteral(benchmark::State& state) {
    findAllLines<RegexSearchEngine>(state, u"print"_s, {});
}
BENCHMARK(BM_FindAllRegexLiteral);

static void BM_FindAllRegexMatchCase(benchmark::State& state) {
    findAllLines<RegexSearchEngine>(state, u"PRINT"_s, {true, false});
}
BENCHMARK(BM_FindAllRegexMatchCase);

static void BM_FindAllRegexClass(benchmark::State& state) {
    findAllLines<RegexSearchEngine>(state, u"\\b(GOTO|GOSUB)\\s+\\d+"_s, {});
}
BENCHMARK(BM_FindAllRegexClass);

static void BM_FindAllRegexManyMatches(benchmark::State& state) {
    findAllLines<RegexSearchEngine>(state, u"\\d+"_s, {});
}
BENCHMARK(BM_FindAllRegexManyMatches);

// F3 for a text found only at the very end: the run reads every line once.
static void BM_SearchRunToTheLastLine(benchmark::State& state) {
    QStringList program = tenThousandLines();
    // The sample's last line is numbered 100000, so this line follows it. No sample line holds
    // STOP, which leaves this line as the single match.
    program.append(u"100010 STOP"_s);
    ReadOnlyLines target(program);
    PlainSearchEngine engine;
    engine.setPattern(u"STOP"_s);
    SearchRun run;
    run.searchText = u"STOP"_s;
    // Only the pattern, the search text and entireScope are set. The rest of SearchRun keeps its
    // defaults, and searchReplace gets empty options.
    run.entireScope = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(searchReplace(target, engine, run, {}));
}
BENCHMARK(BM_SearchRunToTheLastLine);
