// Reads a run of a PDF's pages and writes their texts to a file, each as four bytes of length
// (big-endian) and that many bytes of UTF-8. The PDF engine serialises its work within one
// process, so a long PDF is read by several of these side by side.
//   vessik-pdfpages PDF FIRST LAST OUT      (pages FIRST to LAST-1, counted from 0)
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QtEndian>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5)
        return 3;
    bool firstOk = false;
    bool lastOk = false;
    const int first = arguments[2].toInt(&firstOk);
    const int last = arguments[3].toInt(&lastOk);
    QPdfDocument document;
    if (!firstOk || !lastOk || document.load(arguments[1]) != QPdfDocument::Error::None)
        return 2;
    if (first < 0 || last > document.pageCount() || first > last)
        return 3;
    QFile out(arguments[4]);
    if (!out.open(QIODevice::WriteOnly))
        return 4;
    for (int page = first; page < last; ++page) {
        const QByteArray text = document.getAllText(page).text().toUtf8();
        char length[4];
        qToBigEndian(quint32(text.size()), length);
        out.write(length, 4);
        out.write(text);
    }
    return out.flush() ? 0 : 4;
}
