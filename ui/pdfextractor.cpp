#include <ui/pdfextractor.h>

#include <ui/messageboxes.h>
#include <ui/pdfpages.h>

#include <QFileInfo>
#include <QSaveFile>

namespace {

PdfExtraction failed(PdfFailure failure, const QString& path, const QString& textPath,
                     const QString& reason = {}) {
    messageBoxes().showMessage(pdfFailureMessage(failure, path, reason));
    return {PdfExtractionOutcome::Failed, textPath, failure};
}

} // namespace

PdfExtraction extractPdfToText(const QString& pdfPath, const QString& programFolder) {
    const QString textPath = pdfTextFilePath(pdfPath, programFolder);

    // Parallel reading was measured (bench/pdf_extract): the engine serialises every call
    // behind one lock, so extra threads only add their own document loads.
    const PdfPageTexts texts = readPdfPageTexts(pdfPath);
    if (texts.failure)
        return failed(*texts.failure, pdfPath, textPath);

    // Centred on the screen like the other boxes of this command, hence no owner.
    if (QFileInfo::exists(textPath) &&
        messageBoxes().ask(nullptr, PdfTexts::kOverwriteQuestion, MessageBoxes::Buttons::YesNo) !=
            MessageBoxes::Answer::Yes)
        return {PdfExtractionOutcome::Declined, textPath, std::nullopt};

    QSaveFile file(textPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdfTextFileBytes(texts.pages)) < 0 ||
        !file.commit())
        return failed(PdfFailure::NotWritten, textPath, textPath, file.errorString());

    messageBoxes().showMessage(PdfTexts::kCreated);
    return {PdfExtractionOutcome::Written, textPath, std::nullopt};
}
