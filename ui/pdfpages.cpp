#include <ui/pdfpages.h>

#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

PdfFailure failureOf(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return PdfFailure::NotFound;
    case QPdfDocument::Error::InvalidFileFormat:
        return PdfFailure::NotPdf;
    case QPdfDocument::Error::IncorrectPassword:
        return PdfFailure::PasswordProtected;
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return PdfFailure::UnsupportedSecurity;
    default:
        return PdfFailure::Unreadable;
    }
}

// Reads pages [first, last) into their places; false when this document would not load, which
// can only happen when the file changed after the first reader opened it.
bool readPages(const QString& pdfPath, int first, int last, std::vector<QString>& pages) {
    QPdfDocument document;
    if (document.load(pdfPath) != QPdfDocument::Error::None)
        return false;
    last = std::min(last, document.pageCount());
    for (int page = first; page < last; ++page)
        pages[page] = document.getAllText(page).text();
    return true;
}

// Opens the PDF; why not, when the engine will not read it.
std::optional<PdfFailure> openPdf(QPdfDocument& document, const QString& pdfPath) {
    const QPdfDocument::Error error = document.load(pdfPath);
    if (error != QPdfDocument::Error::None)
        return failureOf(error);
    return std::nullopt;
}

} // namespace

PdfPageTexts readPdfPageTexts(const QString& pdfPath, int threads) {
    PdfPageTexts result;
    QPdfDocument document;
    if ((result.failure = openPdf(document, pdfPath)))
        return result;
    const int pageCount = document.pageCount();
    // A plain vector, not the implicitly shared list, so that threads filling different slots
    // never touch a shared reference count.
    std::vector<QString> pages(pageCount);
    threads = std::clamp(threads, 1, std::max(pageCount, 1));

    // The first run of pages is read here through the document already open; the others each
    // get a thread and a document of their own, since one document must not be shared.
    std::vector<std::thread> workers;
    std::vector<char> loaded(threads, 1);
    for (int run = 1; run < threads; ++run) {
        workers.emplace_back([&, run] {
            loaded[run] = readPages(pdfPath, run * pageCount / threads,
                                    (run + 1) * pageCount / threads, pages);
        });
    }
    for (int page = 0; page < pageCount / threads; ++page)
        pages[page] = document.getAllText(page).text();
    for (std::thread& worker : workers)
        worker.join();

    if (std::find(loaded.begin(), loaded.end(), 0) != loaded.end())
        result.failure = PdfFailure::Unreadable;
    else
        result.pages = QStringList(std::make_move_iterator(pages.begin()),
                                   std::make_move_iterator(pages.end()));
    return result;
}

namespace {

// Below this many pages another process costs more to start than it saves.
constexpr int kPagesWorthSharing = 40;

// The page texts a reader wrote: length-prefixed UTF-8, exactly count of them.
bool readRunFile(const QString& path, int first, int count, std::vector<QString>& pages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    qsizetype at = 0;
    for (int page = first; page < first + count; ++page) {
        if (bytes.size() - at < 4)
            return false;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        at += 4;
        if (quint64(bytes.size() - at) < length)
            return false;
        pages[size_t(page)] = QString::fromUtf8(bytes.constData() + at, qsizetype(length));
        at += qsizetype(length);
    }
    return at == bytes.size();
}

} // namespace

PdfPageTexts readPdfPageTextsSideBySide(const QString& pdfPath, const QString& pageReader,
                                        int processes) {
    PdfPageTexts result;
    QPdfDocument document;
    if ((result.failure = openPdf(document, pdfPath)))
        return result;
    const int pageCount = document.pageCount();
    QTemporaryDir runs;
    // A short PDF, or no reader to share with: every page is read here, from this document.
    const bool share = processes >= 2 && pageCount >= kPagesWorthSharing &&
                       QFileInfo(pageReader).isExecutable() && runs.isValid();
    if (!share)
        processes = 1;

    std::vector<QString> pages(static_cast<size_t>(pageCount));
    std::vector<std::unique_ptr<QProcess>> readers;
    for (int run = 1; run < processes; ++run) {
        auto reader = std::make_unique<QProcess>();
        reader->start(pageReader, {pdfPath, QString::number(run * pageCount / processes),
                                   QString::number((run + 1) * pageCount / processes),
                                   runs.filePath(QString::number(run))});
        readers.push_back(std::move(reader));
    }
    for (int page = 0; page < pageCount / processes; ++page)
        pages[size_t(page)] = document.getAllText(page).text();
    for (int run = 1; run < processes; ++run) {
        QProcess& reader = *readers[size_t(run - 1)];
        const int first = run * pageCount / processes;
        const int last = (run + 1) * pageCount / processes;
        const bool done =
            reader.waitForFinished(120000) && reader.exitStatus() == QProcess::NormalExit &&
            reader.exitCode() == 0 &&
            readRunFile(runs.filePath(QString::number(run)), first, last - first, pages);
        if (!done) {
            // Whatever went wrong there, these pages are read here after all.
            reader.kill();
            for (int page = first; page < last; ++page)
                pages[size_t(page)] = document.getAllText(page).text();
        }
    }
    result.pages =
        QStringList(std::make_move_iterator(pages.begin()), std::make_move_iterator(pages.end()));
    return result;
}
