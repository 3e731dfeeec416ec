// Whole-window figure: a 4 MB text flood from the module's end of a pseudo-terminal into the
// running main window (console, byte monitor, receive path), as a listing or a chatty program
// would send it. Prints the time until the last line shows, the CPU seconds, the longest stall of
// the event loop and the peak memory. Asserts nothing.
//   build/bench/console_flood [MEGABYTES]
#include "windowonport.h"

#include <vessik/mainform.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 4;

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return 1;
    termios raw{};
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    const QString slave = QString::fromLocal8Bit(ptsname(master));

    QTemporaryDir folder;
    const std::unique_ptr<TVessik_MainForm> window = windowOnPort(folder, slave);
    TVessik_MainForm& form = *window;
    if (!form.session().isOpen())
        return 2;
    auto* console = form.findChild<QPlainTextEdit*>(u"Memo2"_s);

    const QByteArray text = floodText(qsizetype(megabytes) << 20);
    qsizetype written = 0;
    QSocketNotifier writable(master, QSocketNotifier::Write);
    QObject::connect(&writable, &QSocketNotifier::activated, [&] {
        const ssize_t n = ::write(master, text.constData() + written,
                                  size_t(std::min<qsizetype>(text.size() - written, 1 << 16)));
        if (n > 0)
            written += n;
        if (written == text.size())
            writable.setEnabled(false);
    });

    QElapsedTimer gap;
    qint64 longestStall = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, gap.restart()); });

    const double cpuBefore = cpuSeconds();
    QElapsedTimer total;
    total.start();
    gap.start();
    beat.start();
    while (console->document()->lastBlock().text() != u"END OF FLOOD"_s) {
        app.processEvents(QEventLoop::WaitForMoreEvents);
        if (total.elapsed() > 120000)
            return 3;
    }
    const double seconds = double(total.elapsed()) / 1000.0;
    std::printf("flood %d MB: all shown in %.2f s, %.2f CPU s, longest stall %lld ms, "
                "%d console lines, peak memory %ld MiB\n",
                megabytes, seconds, cpuSeconds() - cpuBefore, static_cast<long long>(longestStall),
                console->document()->blockCount(), peakKiB() / 1024);
    ::close(master);
    return 0;
}
