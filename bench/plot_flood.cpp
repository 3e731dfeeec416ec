// Whole-window figure for the live plot: the module's end of a pseudo-terminal prints lines of
// three numbers into the running main window with its plot window open. First a burst of
// FILL lines (beyond the 100,000 points a series keeps), then a thousand lines a second for
// SECONDS. Prints, for the steady part: how often the plot was repainted and how long each paint
// took, how far behind the console and the plot were when the last line had been written, the
// points each series keeps and the peak memory. Asserts nothing.
//   build/bench/plot_flood [SECONDS] [FILL]
#include "processclock.h"
#include "windowonport.h"

#include <ui/plotview.h>
#include <vessik/graphform.h>
#include <vessik/mainform.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <ui/consoleview.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray reading(qint64 n) {
    return QByteArray::number(n) + ", " + QByteArray::number((n * n / 500) % 100000) + ", " +
           QByteArray::number(-(n % 1000)) + "\r\n";
}

// The processor time this thread has used: a paint's own cost, whatever else the machine runs.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Times each paint of the plot and when it began, by running the paint itself inside the filter.
class PaintClock : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !measuring)
            return false;
        const qint64 begun = clock.nsecsElapsed();
        const qint64 cpuBegun = threadCpuNs();
        watched->event(event);
        starts.push_back(begun);
        durations.push_back(clock.nsecsElapsed() - begun);
        cpu.push_back(threadCpuNs() - cpuBegun);
        return true;
    }
    QElapsedTimer clock;
    bool measuring = false;
    std::vector<qint64> starts;
    std::vector<qint64> durations;
    std::vector<qint64> cpu;
};

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const qint64 fill = argc > 2 ? std::atoll(argv[2]) : 110000;

    const RawTerminal terminal = openRawTerminal();
    if (terminal.master < 0)
        return 1;
    const int master = terminal.master;
    const QString slave = terminal.portPath;

    QTemporaryDir folder;
    const std::unique_ptr<TVessik_MainForm> window = windowOnPort(folder, slave);
    TVessik_MainForm& form = *window;
    if (!form.session().isOpen())
        return 2;
    form.findChild<QAction*>(u"GraphShow"_s)->trigger();
    auto* graph = form.findChild<GraphForm*>();
    auto* console = form.findChild<ConsoleView*>(u"Memo2"_s);
    PaintClock paints;
    paints.clock.start();
    graph->view().installEventFilter(&paints);

    // What waits to go out; written as fast as the terminal takes it.
    QByteArray pending;
    qint64 next = 0;
    QSocketNotifier writable(master, QSocketNotifier::Write);
    writable.setEnabled(false);
    auto flush = [&] {
        while (!pending.isEmpty()) {
            const ssize_t n = ::write(master, pending.constData(),
                                      size_t(std::min<qsizetype>(pending.size(), 1 << 16)));
            if (n <= 0)
                break;
            pending.remove(0, n);
        }
        writable.setEnabled(!pending.isEmpty());
    };
    QObject::connect(&writable, &QSocketNotifier::activated, flush);
    const auto wait = [&](auto done, int limitMs) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            app.processEvents(QEventLoop::WaitForMoreEvents);
            if (waited.elapsed() > limitMs)
                return false;
        }
        return true;
    };

    QElapsedTimer phase;
    phase.start();
    for (; next < fill; ++next)
        pending += reading(next);
    flush();
    if (!wait([&] { return graph->store().lineCount() >= fill; }, 300000))
        return 3;
    std::printf("burst of %lld lines plotted in %.2f s\n", static_cast<long long>(fill),
                double(phase.elapsed()) / 1000.0);

    // A thousand lines a second, written as they fall due.
    paints.measuring = true;
    const qint64 steadyFrom = next;
    const qint64 steadyLines = qint64(seconds) * 1000;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setInterval(1);
    phase.restart();
    QObject::connect(&pace, &QTimer::timeout, [&] {
        const qint64 due = std::min(steadyLines, phase.elapsed());
        for (; next < steadyFrom + due; ++next)
            pending += reading(next);
        flush();
        if (due == steadyLines)
            pace.stop();
    });
    pace.start();
    wait([&] { return !pace.isActive() && pending.isEmpty(); }, seconds * 1000 + 60000);
    const qint64 writtenAt = phase.elapsed();
    const QByteArray lastLine = reading(next - 1).chopped(2);
    wait(
        [&] {
            const qsizetype last = console->blockCount() - 1;
            return console->lineText(last) == QString::fromLatin1(lastLine) ||
                   (last > 0 && console->lineText(last - 1) == QString::fromLatin1(lastLine));
        },
        60000);
    const qint64 consoleAt = phase.elapsed();
    wait([&] { return graph->store().lineCount() >= next; }, 60000);
    const qint64 plotAt = phase.elapsed();
    // The frame after the last line is painted too.
    QElapsedTimer settle;
    settle.start();
    wait([&] { return settle.elapsed() > 100; }, 1000);
    paints.measuring = false;

    std::vector<qint64> gaps;
    for (size_t i = 1; i < paints.starts.size(); ++i)
        gaps.push_back(paints.starts[i] - paints.starts[i - 1]);
    std::vector<qint64> durations = paints.durations;
    std::vector<qint64> cpu = paints.cpu;
    std::sort(gaps.begin(), gaps.end());
    std::sort(durations.begin(), durations.end());
    std::sort(cpu.begin(), cpu.end());
    const auto at = [](const std::vector<qint64>& sorted, double share) {
        return sorted.empty() ? 0 : sorted[size_t(double(sorted.size() - 1) * share)];
    };
    qint64 total = 0;
    for (const qint64 d : durations)
        total += d;
    const long closer =
        long(std::count_if(gaps.begin(), gaps.end(), [](qint64 gap) { return gap < 16'000'000; }));
    std::printf("steady %d s at 1000 lines/s (%lld lines, 3 numbers each):\n", seconds,
                static_cast<long long>(steadyLines));
    std::printf("  plot paints: %zu, gap between paints min %.1f ms, median %.1f ms, "
                "%ld closer than 16 ms\n",
                durations.size(), ms(gaps.empty() ? 0 : gaps.front()), ms(at(gaps, 0.5)), closer);
    std::printf("  paint time: mean %.2f ms, median %.2f ms, 99%% %.2f ms, longest %.2f ms\n",
                durations.empty() ? 0.0 : ms(total) / double(durations.size()),
                ms(at(durations, 0.5)), ms(at(durations, 0.99)),
                ms(durations.empty() ? 0 : durations.back()));
    std::printf("  paint processor time: median %.2f ms, 99%% %.2f ms, longest %.2f ms\n",
                ms(at(cpu, 0.5)), ms(at(cpu, 0.99)), ms(cpu.empty() ? 0 : cpu.back()));
    std::printf("  behind after the last line was written: console %lld ms, plot %lld ms\n",
                static_cast<long long>(consoleAt - writtenAt),
                static_cast<long long>(plotAt - writtenAt));
    std::printf("  series %lld, points kept per series %lld, lines counted %lld, console lines %d, "
                "peak memory %ld MiB\n",
                static_cast<long long>(graph->store().seriesCount()),
                static_cast<long long>(graph->store().series(0).size()),
                static_cast<long long>(graph->store().lineCount()), console->blockCount(),
                peakKiB() / 1024);
    ::close(master);
    return 0;
}
