#include <ui/pdfpages.h>

#include <poppler-qt6.h>

#include <QFile>
#include <QRectF>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Document = std::unique_ptr<Poppler::Document>;

// Fewer pages than this for each reader, and opening its document costs more than it saves.
constexpr int kPagesPerReader = 16;

// The engine reports what it finds wrong with a file on the debug output; the user is told
// through the command's own message instead.
void quietEngine() {
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    Q_UNUSED(quiet);
}

// Opens the PDF held in bytes; why not, when the engine will not read it. The engine tells a
// locked document from one it cannot read, but not a password from a security scheme it does not
// know, so a locked document is taken to need a password, as nearly all do.
std::optional<PdfFailure> openPdf(Document& document, const QByteArray& bytes) {
    document = Poppler::Document::loadFromData(bytes);
    if (!document)
        return PdfFailure::NotPdf;
    if (document->isLocked())
        return PdfFailure::PasswordProtected;
    return std::nullopt;
}

// The engine's text of a page laid out as on the page, so a line of the page stays one line
// however far apart its words stand; a page the engine cannot load has no text.
QString pageText(const Poppler::Document& document, int page) {
    const std::unique_ptr<Poppler::Page> loaded = document.page(page);
    return loaded ? pageTextFromLayout(loaded->text(QRectF())) : QString();
}

} // namespace

PdfPageTexts readPdfPageTexts(const QString& pdfPath, int threads) {
    quietEngine();
    PdfPageTexts result;
    // The engine reads a file a few hundred bytes at a time, each a call to the system, tens of
    // thousands for a manual; from memory it reads without them. The readers share the bytes.
    QFile file(pdfPath);
    if (!file.exists()) {
        result.failure = PdfFailure::NotFound;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = PdfFailure::Unreadable;
        return result;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Document first;
    if ((result.failure = openPdf(first, bytes)))
        return result;
    const int pageCount = first->numPages();

    // Every reader gets a document of its own, since one document must not be shared between
    // threads. They are opened and closed on this thread: the engine sets up its shared state
    // with the first document and takes it down with the last.
    std::vector<Document> documents;
    documents.push_back(std::move(first));
    const int readers = std::clamp(threads, 1, std::max(pageCount / kPagesPerReader, 1));
    while (int(documents.size()) < readers) {
        Document another;
        if (openPdf(another, bytes))
            break;
        documents.push_back(std::move(another));
    }

    // A plain vector, not the implicitly shared list, so that threads filling different slots
    // never touch a shared reference count. Each reader takes the next page not yet taken, so a
    // run of heavy pages does not hold the others up.
    std::vector<QString> pages(static_cast<size_t>(pageCount));
    std::atomic<int> next = 0;
    auto read = [&](const Poppler::Document& document) {
        for (int page = next++; page < pageCount; page = next++)
            pages[size_t(page)] = pageText(document, page);
    };
    std::vector<std::thread> others;
    for (size_t reader = 1; reader < documents.size(); ++reader)
        others.emplace_back(read, std::cref(*documents[reader]));
    read(*documents.front());
    for (std::thread& reader : others)
        reader.join();

    result.pages =
        QStringList(std::make_move_iterator(pages.begin()), std::make_move_iterator(pages.end()));
    return result;
}
