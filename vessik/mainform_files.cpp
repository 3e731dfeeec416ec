/*
 * Loads, saves and clears the program editor's text, keeps the recent-files menu, and finds the
 * manual text file for the keyword look-up. storedText_ holds the editor text as last loaded or
 * saved; keepUnsavedText compares against it before any replacement to decide whether a recovery
 * copy is needed. The window title doubles as the current file's path: N4Click saves to it and
 * N3Click builds its proposal from it. fileFormat_ carries the format of the loaded file into
 * later writes.
 */
#include <vessik/mainform.h>

#include <vessik/consolepane.h>

#include <core/appinfo.h>
#include <core/files/recentfiles.h>
#include <core/files/recovery.h>
#include <core/files/savename.h>
#include <ui/codeeditor.h>
#include <ui/datafiles.h>
#include <ui/messageboxes.h>
#include <ui/pdfextractor.h>
#include <ui/programfileio.h>
#include <ui/statuspanels.h>
#include <vessik/filedialogs.h>
#include <vessik/recoverystore.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

// Text that differs from what was last loaded or saved is kept in the recovery folder before it
// is replaced, so a program typed and never saved can always be found again.
void TVessik_MainForm::keepUnsavedText() {
    const QString text = SynEdit1->text();
    // Both the text and the format are those of the editor as it is now, before anything replaces
    // them.
    if (textNeedsRecovery(text, storedText_))
        keepRecoveredText(editorLines(), fileFormat_);
}

bool TVessik_MainForm::loadProgram(const QString& path) {
    const std::optional<ProgramText> program = readProgramFile(path);
    // On a read failure the editor, format and title stay as they were, and callers leave the
    // recent list unchanged.
    if (!program)
        return false;
    // loadText runs before fileFormat_ is replaced, so a recovery copy of the old text is stored
    // with the old text's format.
    loadText(program->lines);
    fileFormat_ = program->format;
    // The title becomes the path that Save (N4Click) writes back to, which is why Save is enabled
    // here.
    setWindowTitle(path);
    N4->setEnabled(true);
    return true;
}

// Replaces the whole text, as a file or a listing read back does: what was there is kept first
// when it was never saved, and the new text starts a fresh undo history.
void TVessik_MainForm::loadText(const QStringList& lines) {
    keepUnsavedText();
    SynEdit1->setText(lines.join(u"\r\n"_s));
    // An emptied undo history keeps Undo from bringing back the replaced text.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    SynEdit1->setCursorPosition(0, 0);
    // Taken from the editor after setText rather than from the joined lines, so later comparisons
    // see the same form that SynEdit1->text() returns.
    storedText_ = SynEdit1->text();
}

bool TVessik_MainForm::writeProgram(const QString& path) {
    if (!writeProgramFile(path, editorLines(), fileFormat_))
        return false;
    // Updated only after a successful write; a failed save leaves the text counted as unsaved.
    storedText_ = SynEdit1->text();
    return true;
}

void TVessik_MainForm::makeFileListMenu(const QString& fname, int sw) {
    // Callers pass 1 after a file is loaded or saved and -1 when a listed file is missing. The
    // number of menu items is fixed; items past the end of the list are emptied and hidden.
    fileList = updatedFileList(fileList, fname, sw);
    for (qsizetype n = 0; n < recentFileItems.size(); ++n) {
        QAction* item = recentFileItems[n];
        item->setText(n < fileList.size() ? fileList[n] : QString());
        item->setVisible(n < fileList.size());
    }
}

void TVessik_MainForm::N7Click() {
    // The question is asked only when the editor holds text, and any answer other than Yes
    // cancels.
    if (SynEdit1->length() > 0 &&
        messageBoxes().ask(this, u"編集エリアをクリアします．よろしいですか？"_s,
                           MessageBoxes::Buttons::YesNo) != MessageBoxes::Answer::Yes)
        return;
    // The old text is kept before the clear, while it can still be compared with storedText_.
    keepUnsavedText();
    SynEdit1->clear();
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // With storedText_ empty, the empty editor counts as matching what was stored.
    storedText_.clear();
    console_->clearShownText();
    setWindowTitle(applicationTitle());
}

void TVessik_MainForm::N2Click() {
    const std::optional<QString> path = fileDialogs().openProgram(this, lastPath);
    if (!path || !loadProgram(*path))
        return;
    // lastPath moves only after a successful load, so a failed open leaves the next dialog in the
    // same folder.
    lastPath = folderOf(*path);
    makeFileListMenu(*path, 1);
}

void TVessik_MainForm::N3Click() {
    if (SynEdit1->length() == 0)
        return;
    // Without a proposal from the title, the dialog opens in lastPath with an empty name and
    // filter 0.
    const std::optional<SaveProposal> proposal = saveProposal(windowTitle());
    const std::optional<SaveChoice> choice = fileDialogs().saveProgram(
        this, proposal ? proposal->folder : lastPath, proposal ? proposal->fileName : QString(),
        proposal ? int(proposal->filter) : 0);
    if (!choice)
        return;
    // The chosen filter is applied to the name first, so the overwrite check and the write use the
    // final path.
    const QString path = savedFileName(choice->path, ProgramFilter(choice->filterChoice));
    if (!mayOverwrite(this, path))
        return;
    if (!writeProgram(path))
        return;
    setWindowTitle(path);
    N4->setEnabled(true);
    lastPath = folderOf(path);
    makeFileListMenu(path, 1);
}

void TVessik_MainForm::N4Click() {
    const QString path = windowTitle();
    // Nothing is written when the editor is empty or when the title is not an existing file, as
    // after New.
    if (SynEdit1->length() == 0 || !QFileInfo(path).isFile())
        return;
    if (writeProgram(path))
        makeFileListMenu(path, 1);
}

void TVessik_MainForm::File11Click() {
    const auto* item = qobject_cast<const QAction*>(sender());
    if (!item)
        return;
    const QString path = item->text();
    if (!QFileInfo::exists(path)) {
        messageBoxes().showMessage(path + u"\rファイルが存在しません."_s);
        // A missing file is reported and passed with -1 to the list update.
        makeFileListMenu(path, -1);
        return;
    }
    if (loadProgram(path))
        makeFileListMenu(path, 1);
}

void TVessik_MainForm::SynEdit1DropFiles(const QStringList& paths) {
    // Only a drop of exactly one file is loaded.
    if (paths.size() != 1 || !loadProgram(paths.first()))
        return;
    makeFileListMenu(paths.first(), 1);
}

void TVessik_MainForm::N6Click() {
    // The session is closed before the window.
    if (session_->isOpen())
        session_->close();
    close();
}

void TVessik_MainForm::N25Click() {
    fileDialogs().showAbout(this);
}

// The manual text file the look-up uses: the newest over the data folders.
void TVessik_MainForm::getRefFileName() {
    const QString path = findRefFile(programFolder_);
    // When no file is found, the previous RefFileName and status panel 3 stay as they were.
    if (path.isEmpty())
        return;
    RefFileName = path;
    statusPanels->panel(3)->setText(QFileInfo(path).fileName());
}

void TVessik_MainForm::PdfToTxtexe1Click() {
    const std::optional<QString> pdf = fileDialogs().openPdf(this);
    if (!pdf)
        return;
    // The reference file is searched for again only when the extraction wrote its text.
    if (extractPdfToText(*pdf, programFolder_).outcome == PdfExtractionOutcome::Written)
        getRefFileName();
}
