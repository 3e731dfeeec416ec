// PDF text extraction figures: a 200-page PDF with 60 lines of mixed text a page, made here,
// read through the engine on one thread and on several (one document each), the whole command
// (reading and writing the text file), and the poppler `pdftotext` tool on the same file as a
// yardstick when it is installed. Best of several runs each. Asserts nothing.
//   build/bench/pdf_extract [PAGES] [RUNS]
#include <ui/messageboxes.h>
#include <ui/pdfextractor.h>
#include <ui/pdfpages.h>

#include <testpdfs.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// The benchmark answers Yes to the overwrite question and keeps the success message to itself.
class SilentBoxes final : public MessageBoxes {
public:
    void showMessage(const QString&) override {}
    Answer ask(QWidget*, const QString&, Buttons) override { return Answer::Yes; }
};

double bestMilliseconds(int runs, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int pageCount = argc > 1 ? std::atoi(argv[1]) : 200;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"manual.pdf"_s);
    QStringList pages;
    for (int page = 1; page <= pageCount; ++page) {
        QStringList lines;
        for (int line = 1; line <= 60; ++line)
            lines << u"%1-%2 PRINT \"LINE\"; the quick brown fox 0123456789"_s.arg(page).arg(line);
        pages << lines.join(u'\n');
    }
    writeTextPdf(pdf, pages);
    std::printf("%d pages, %lld KiB, best of %d runs\n", pageCount,
                static_cast<long long>(QFile(pdf).size() / 1024), runs);

    qsizetype characters = 0;
    const double oneThread = bestMilliseconds(runs, [&] {
        characters = 0;
        for (const QString& page : readPdfPageTexts(pdf).pages)
            characters += page.size();
    });
    std::printf("engine, 1 thread:   %8.1f ms  (%lld characters)\n", oneThread,
                static_cast<long long>(characters));
    const int cores = int(std::max(2U, std::thread::hardware_concurrency()));
    for (int threads = 2; threads <= cores; threads *= 2) {
        const double ms = bestMilliseconds(runs, [&] { readPdfPageTexts(pdf, threads); });
        std::printf("engine, %d threads:  %8.1f ms  (%.2fx one thread)\n", threads, ms,
                    oneThread / ms);
    }

    const QString reader = QStringLiteral(VESSIK_BIN_DIR "/vessik-pdfpages");
    const int processes = int(std::max(2U, std::thread::hardware_concurrency()));
    const double sideBySide =
        bestMilliseconds(runs, [&] { readPdfPageTextsSideBySide(pdf, reader, processes); });
    std::printf("engine, %d processes: %6.1f ms  (%.2fx one thread)\n", processes, sideBySide,
                oneThread / sideBySide);

    SilentBoxes boxes;
    setMessageBoxes(&boxes);
    const double command =
        bestMilliseconds(runs, [&] { extractPdfToText(pdf, dir.path(), reader); });
    setMessageBoxes(nullptr);
    std::printf("whole command:      %8.1f ms  (reading, the question, writing)\n", command);

    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty()) {
        std::printf("pdftotext:          not installed, no yardstick figure\n");
        return 0;
    }
    const QString out = dir.filePath(u"poppler.txt"_s);
    const double poppler = bestMilliseconds(runs, [&] {
        QProcess::execute(tool, {u"-enc"_s, u"UTF-8"_s, pdf, out});
    });
    std::printf("pdftotext:          %8.1f ms  (process start included)\n", poppler);
    std::printf("ratio whole command / pdftotext: %.2f\n", command / poppler);
    std::printf("ratio side by side (reading) / pdftotext: %.2f\n", sideBySide / poppler);
    return 0;
}
