// Whole-window figure: a 4 MB text flood from the module's end of a pseudo-terminal into the
// running main window (console, byte monitor, receive path), as a listing or a chatty program
// would send it. Prints how long after the last byte came the last line stood in the console and
// was painted (the catch-up), the time until then, the CPU seconds, the longest stall of the event
// loop and the peak memory. Asserts nothing.
//   build/bench/console_flood [MEGABYTES]   (QT_QPA_PLATFORM=xcb under xvfb-run: a real X server)
#include "processclock.h"
#include "windowonport.h"

#include <vessik/mainform.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <ui/consoleview.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The console's last line; the caret's fresh empty line below it is not one.
QString lastShownLine(const ConsoleView& console) {
    const qsizetype last = console.blockCount() - 1;
    return console.lineText(console.lineText(last).isEmpty() && last > 0 ? last - 1 : last);
}

QByteArray floodText(qsizetype size) {
    QByteArray text;
    text.reserve(size + 128);
    for (int n = 10; text.size() < size; n += 10)
        text += QByteArray::number(n) + " PRINT \"LINE\";" + QByteArray::number(n) +
                " ' コメント comment\r\n";
    text += "END OF FLOOD\r\n";
    return text;
}

// When the console last painted, so the figure is what the user sees, not only what the
// document holds.
class PaintClock final : public QObject {
public:
    explicit PaintClock(const QElapsedTimer& clock)
        : clock_(clock) {}
    qint64 lastPaintMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            lastPaintMs = clock_.elapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 4;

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
    auto* console = form.findChild<ConsoleView*>(u"Memo2"_s);

    const QByteArray text = floodText(qsizetype(megabytes) << 20);
    // The module's end writes on a thread of its own, as a device does: it sends as fast as the
    // line takes the bytes, whatever the window is doing.
    std::atomic<qint64> writtenMs = -1;
    QElapsedTimer total;
    auto send = [&] {
        qsizetype written = 0;
        while (written < text.size()) {
            pollfd out{master, POLLOUT, 0};
            if (::poll(&out, 1, 1000) < 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
                return;
            const ssize_t n = ::write(master, text.constData() + written,
                                      size_t(std::min<qsizetype>(text.size() - written, 1 << 16)));
            if (n > 0)
                written += n;
            else if (n < 0 && errno != EAGAIN)
                return;
        }
        writtenMs = total.elapsed();
    };

    PaintClock paints(total);
    console->viewport()->installEventFilter(&paints);

    QElapsedTimer gap;
    qint64 longestStall = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, gap.restart()); });

    const double cpuBefore = cpuSeconds();
    total.start();
    std::thread writer(send);
    gap.start();
    beat.start();
    while (lastShownLine(*console) != u"END OF FLOOD"_s) {
        app.processEvents(QEventLoop::WaitForMoreEvents);
        if (total.elapsed() > 120000) {
            ::close(master);
            writer.join();
            return 3;
        }
    }
    const qint64 shownMs = total.elapsed();
    // The repaint that puts it on the screen follows within a frame or two.
    while (paints.lastPaintMs < shownMs && total.elapsed() < shownMs + 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    writer.join();
    const qint64 arrivedMs = writtenMs;
    std::printf("flood %d MB: last line in the console %lld ms, painted %lld ms after the last "
                "byte came; all shown in %.2f s, %.2f CPU s, longest stall %lld ms, %d console "
                "lines, peak memory %ld MiB\n",
                megabytes, static_cast<long long>(shownMs - arrivedMs),
                static_cast<long long>(paints.lastPaintMs - arrivedMs), double(shownMs) / 1000.0,
                cpuSeconds() - cpuBefore, static_cast<long long>(longestStall),
                console->blockCount(), peakKiB() / 1024);
    ::close(master);
    return 0;
}
