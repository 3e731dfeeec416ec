#include <ui/pdfextractor.h>

#include <ui/datafiles.h>
#include <ui/messageboxes.h>
#include <ui/pdfpages.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace {

PdfExtraction failed(PdfFailure failure, const QString& path, const QString& textPath,
                     const QString& reason = {}) {
    messageBoxes().showMessage(pdfFailureMessage(failure, path, reason));
    return {PdfExtractionOutcome::Failed, textPath, failure};
}

} // namespace

PdfExtraction extractPdfToText(const QString& pdfPath, const QString& programFolder) {
    const QString textFolder = madeFilesFolder(programFolder);
    const QString textPath = pdfTextFilePath(pdfPath, textFolder);

    // A reader a core: where the cores are free the pages are read that much sooner, and where
    // they are busy the second reader costs next to nothing (bench/pdf_extract).
    const PdfPageTexts texts = readPdfPageTexts(pdfPath, QThread::idealThreadCount());
    if (texts.failure)
        return failed(*texts.failure, pdfPath, textPath);

    // Centred on the screen like the other boxes of this command, hence no owner.
    if (QFileInfo::exists(textPath) &&
        messageBoxes().ask(nullptr, PdfTexts::kOverwriteQuestion, MessageBoxes::Buttons::YesNo) !=
            MessageBoxes::Answer::Yes)
        return {PdfExtractionOutcome::Declined, textPath, std::nullopt};

    // The user's data folder is made on its first use.
    QDir().mkpath(textFolder);
    QSaveFile file(textPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdfTextFileBytes(texts.pages)) < 0 ||
        !file.commit())
        return failed(PdfFailure::NotWritten, textPath, textPath, file.errorString());

    messageBoxes().showMessage(pdfCreatedMessage(textPath, textFolder == programFolder));
    return {PdfExtractionOutcome::Written, textPath, std::nullopt};
}
