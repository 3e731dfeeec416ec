#pragma once

#include <core/pdf/pdftext.h>

#include <QString>
#include <QStringList>

#include <optional>

// Each page's text of a PDF in page order, exactly as the engine gives it (its line breaks
// inside, none after the last line), or why the engine would not read the file.
struct PdfPageTexts {
    QStringList pages;
    std::optional<PdfFailure> failure;
};

// The engine starts with the first document opened, so a program that never uses the command
// never loads it. With more than one thread, each reads a run of pages through a document of its
// own; the pages still come back in order.
PdfPageTexts readPdfPageTexts(const QString& pdfPath, int threads = 1);

// The same, with a long PDF's pages read by several processes side by side: the page reader
// program (vessik-pdfpages) beside this one reads every run but the first, which this process
// reads itself. The engine serialises its work within a process, so this is what makes the
// cores count. A short PDF, a missing reader or a reader that fails is read here instead.
PdfPageTexts readPdfPageTextsSideBySide(const QString& pdfPath, const QString& pageReader,
                                        int processes);
