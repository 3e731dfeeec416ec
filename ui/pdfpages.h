#pragma once

#include <core/pdf/pdftext.h>

#include <QString>
#include <QStringList>

#include <optional>

// Each page's text of a PDF in page order, as the file keeps it (pageTextFromLayout: the engine's
// lines, none after the last), or why the engine would not read the file.
struct PdfPageTexts {
    QStringList pages;
    std::optional<PdfFailure> failure;
};

// The engine is poppler, through its Qt binding. With more than one thread, a long PDF's pages
// are read side by side, each thread through a document of its own; they still come back in
// order.
PdfPageTexts readPdfPageTexts(const QString& pdfPath, int threads = 1);
