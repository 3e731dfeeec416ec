// Inner parts of the live plot: reading the numbers of a line, keeping them, and painting three
// full series (100,000 points each) into an 800 x 400 picture, the work of one repaint.
#include <core/plot/plotcsv.h>
#include <core/plot/plotdecimation.h>
#include <core/plot/plotnumbers.h>
#include <core/plot/plotseries.h>
#include <ui/plotview.h>

#include <QApplication>
#include <QImage>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kLines = {
    u"123, 15129, -123"_s,
    u"RSSI=-71 LQI=140 SNR=7.25"_s,
    u"温度:23.5℃ 湿度:45% 気圧:1013.2hPa"_s,
    u"ADC0=512 ADC1=498 ADC2=$1F3"_s,
    u"Ready"_s,
};

void BM_PlotNumbers(benchmark::State& state) {
    qsizetype characters = 0;
    for (auto _ : state) {
        for (const QString& line : kLines) {
            benchmark::DoNotOptimize(plotNumbers(line));
            characters += line.size();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kLines.size());
    state.SetBytesProcessed(int64_t(characters) * 2);
}
BENCHMARK(BM_PlotNumbers);

// Three series full to their bound, as after a hundred seconds of a module printing a thousand
// lines a second.
SeriesStore& fullStore() {
    static SeriesStore store;
    if (store.seriesCount() == 0) {
        for (int n = 0; n < SeriesStore::kPointsPerSeries; ++n) {
            const double t = n / 1000.0;
            store.addLine(t, {{u"1"_s, double(n % 1000)},
                              {u"2"_s, 500 + 400 * std::sin(t)},
                              {u"3"_s, double((n * 7919) % 997)}});
        }
    }
    return store;
}

void BM_SeriesStoreAddLine(benchmark::State& state) {
    SeriesStore store;
    const QList<PlotNumber> numbers = plotNumbers(kLines[1]);
    double t = 0;
    for (auto _ : state)
        store.addLine(t += 0.001, numbers);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_SeriesStoreAddLine);

// One series of 100,000 points cut down to 700 pixel columns: the part of a repaint that grows
// with the points kept.
void BM_DecimateFullSeries(benchmark::State& state) {
    const PlotSeries& series = fullStore().series(0);
    const double last = series.last().seconds;
    for (auto _ : state)
        benchmark::DoNotOptimize(decimate(series, PlotAxis::Seconds, 0, last, 700));
}
BENCHMARK(BM_DecimateFullSeries)->Unit(benchmark::kMicrosecond);

void BM_PaintThreeFullSeries(benchmark::State& state) {
    PlotView view(fullStore());
    view.resize(800, 400);
    view.setAxis(state.range(0) == 0 ? PlotAxis::Seconds : PlotAxis::Samples);
    QImage picture(800, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        view.render(&picture);
    state.SetLabel(state.range(0) == 0 ? "time axis" : "sample axis");
}
BENCHMARK(BM_PaintThreeFullSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same picture with nothing kept: the frame, marks and background alone.
void BM_PaintEmpty(benchmark::State& state) {
    SeriesStore empty;
    PlotView view(empty);
    view.resize(800, 400);
    QImage picture(800, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        view.render(&picture);
}
BENCHMARK(BM_PaintEmpty)->Unit(benchmark::kMillisecond);

void BM_PlotCsv(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plotCsv(fullStore()));
}
BENCHMARK(BM_PlotCsv)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
