#include <ui/pdfextractor.h>

#include <ui/datafiles.h>
#include <ui/messageboxes.h>
#include <ui/pdfpages.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>

namespace {

PdfExtraction failed(PdfFailure failure, const QString& path, const QString& textPath,
                     const QString& reason = {}) {
    messageBoxes().showMessage(pdfFailureMessage(failure, path, reason));
    return {PdfExtractionOutcome::Failed, textPath, failure};
}

} // namespace

PdfExtraction extractPdfToText(const QString& pdfPath, const QString& programFolder,
                               const QString& pageReader) {
    const QString textFolder = madeFilesFolder(programFolder);
    const QString textPath = pdfTextFilePath(pdfPath, textFolder);

    // The engine serialises every call within a process behind one lock (bench/pdf_extract), so
    // a long PDF is read by page readers side by side, one a core, not by threads.
    const QString reader = pageReader.isEmpty()
                               ? findHelperProgram(QCoreApplication::applicationDirPath(),
                                                   QStringLiteral("vessik-pdfpages"))
                               : pageReader;
    const PdfPageTexts texts =
        readPdfPageTextsSideBySide(pdfPath, reader, std::max(2, QThread::idealThreadCount()));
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
