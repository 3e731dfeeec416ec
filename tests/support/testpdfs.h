#pragma once

#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

// PDFs made on the spot, so no test depends on a file it did not write.

// One page per text, each text a line (or several, at one line's distance) near the top. A tab
// starts a column two inches further right, as a contents page sets its numbers, titles, leaders
// and page numbers apart.
inline void writeTextPdf(const QString& path, const QStringList& pages) {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const int inch = writer.resolution();
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        const QStringList lines = pages[page].split(u'\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QStringList columns = lines[line].split(u'\t');
            for (qsizetype column = 0; column < columns.size(); ++column)
                painter.drawText(inch / 6 + int(column) * 2 * inch, inch / 3 + int(line) * inch / 6,
                                 columns[column]);
        }
    }
}

// A well-formed PDF without a single page; the writer above always makes at least one.
inline QByteArray pagelessPdf() {
    const QByteArray objects[] = {"<< /Type /Catalog /Pages 2 0 R >>",
                                  "<< /Type /Pages /Kids [] /Count 0 >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 3\n0000000000 65535 f \n";
    for (int n = 0; n < 2; ++n) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(n + 1) + " 0 obj\n" + objects[n] + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}
