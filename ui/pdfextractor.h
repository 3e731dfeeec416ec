#pragma once

#include <core/pdf/pdftext.h>

#include <QString>

#include <optional>

// How the PDF text command ended, for the window that runs it: after Written it looks for the
// manual text file again; after the others there is nothing more to do.
enum class PdfExtractionOutcome { Written, Declined, Failed };

struct PdfExtraction {
    PdfExtractionOutcome outcome = PdfExtractionOutcome::Failed;
    QString textPath;                  // the text file, written or not
    std::optional<PdfFailure> failure; // set when Failed; its message has been shown
};

// The command after the user has chosen a PDF: reads every page's text, asks before replacing a
// text file of the same name, writes the file in one piece (a failed write leaves the old one
// whole) into the programs' folder, or the user's data folder when the programs' folder cannot be
// written (madeFilesFolder), and tells the user it is made, and where when not beside the
// programs. Failures are shown and nothing
// is written. Every box goes through messageBoxes().
PdfExtraction extractPdfToText(const QString& pdfPath, const QString& programFolder);
