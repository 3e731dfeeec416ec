#include <ui/pdfpages.h>

#include <QPdfDocument>
#include <QPdfSelection>

#include <algorithm>
#include <iterator>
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

} // namespace

PdfPageTexts readPdfPageTexts(const QString& pdfPath, int threads) {
    PdfPageTexts result;
    QPdfDocument document;
    if (const QPdfDocument::Error error = document.load(pdfPath);
        error != QPdfDocument::Error::None) {
        result.failure = failureOf(error);
        return result;
    }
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
