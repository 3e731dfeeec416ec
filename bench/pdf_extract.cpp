// PDF text extraction figures: the whole command (reading every page and writing the text file)
// on a given PDF, or on one of PAGES pages with 60 lines of mixed text a page made here, against
// the poppler `pdftotext -enc UTF-8` tool on the same file when it is installed. The command is
// also timed with a single page reader, to show what reading side by side brings. The runs take
// turns, so a machine busy with other work slows each of them alike. Median of RUNS runs each.
// Asserts nothing.
//   build/bench/pdf_extract [PDF|PAGES] [RUNS]
#include <ui/messageboxes.h>
#include <ui/pdfextractor.h>
#include <ui/pdfpages.h>

#include <testpdfs.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The benchmark answers Yes to the overwrite question and keeps the success message to itself.
class SilentBoxes final : public MessageBoxes {
public:
    void showMessage(const QString&) override {}
    Answer ask(QWidget*, const QString&, Buttons) override { return Answer::Yes; }
};

struct Timed {
    const char* name;
    std::function<void()> work;
    std::vector<double> milliseconds;

    double median() {
        std::sort(milliseconds.begin(), milliseconds.end());
        return milliseconds[milliseconds.size() / 2];
    }
};

QString madePdf(const QString& path, int pageCount) {
    QStringList pages;
    for (int page = 1; page <= pageCount; ++page) {
        QStringList lines;
        for (int line = 1; line <= 60; ++line)
            lines << u"%1-%2 PRINT \"LINE\"; the quick brown fox 0123456789"_s.arg(page).arg(line);
        pages << lines.join(u'\n');
    }
    writeTextPdf(path, pages);
    return path;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool isCount = false;
    const int pageCount = given.isEmpty() ? 200 : given.toInt(&isCount);
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);

    QTemporaryDir dir;
    const QString pdf =
        !given.isEmpty() && !isCount ? given : madePdf(dir.filePath(u"manual.pdf"_s), pageCount);
    const PdfPageTexts texts = readPdfPageTexts(pdf);
    if (texts.failure) {
        std::printf("%s: the engine will not read it\n", qPrintable(pdf));
        return 1;
    }
    qsizetype characters = 0;
    for (const QString& page : texts.pages)
        characters += page.size();
    std::printf("%s: %lld pages, %lld KiB, %lld characters; median of %d runs, %d cores\n",
                qPrintable(QFileInfo(pdf).fileName()), static_cast<long long>(texts.pages.size()),
                static_cast<long long>(QFile(pdf).size() / 1024),
                static_cast<long long>(characters), runs, QThread::idealThreadCount());

    SilentBoxes boxes;
    setMessageBoxes(&boxes);
    std::vector<Timed> timed;
    timed.push_back({"whole command", [&] { extractPdfToText(pdf, dir.path()); }, {}});
    timed.push_back({"one page reader", [&] { readPdfPageTexts(pdf, 1); }, {}});
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString out = dir.filePath(u"poppler.txt"_s);
    if (!tool.isEmpty()) {
        timed.push_back({"pdftotext",
                         [&] {
                             QProcess::execute(tool, {u"-enc"_s, u"UTF-8"_s, pdf, out});
                         },
                         {}});
    }
    for (int run = 0; run < runs; ++run) {
        for (Timed& each : timed) {
            QElapsedTimer timer;
            timer.start();
            each.work();
            each.milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    setMessageBoxes(nullptr);

    const double command = timed[0].median();
    std::printf("whole command:      %8.1f ms  (reading side by side, writing)\n", command);
    std::printf("one page reader:    %8.1f ms  (reading only)\n", timed[1].median());
    if (tool.isEmpty()) {
        std::printf("pdftotext:          not installed, no yardstick figure\n");
        return 0;
    }
    const double poppler = timed[2].median();
    std::printf("pdftotext:          %8.1f ms  (process start included)\n", poppler);
    std::printf("ratio whole command / pdftotext: %.2f\n", command / poppler);
    return 0;
}
