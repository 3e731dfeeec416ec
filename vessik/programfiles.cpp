/*
 * Runs the program file's life in the editor: new, open, drop, recent-file and save actions all go
 * through loadProgram, loadText or writeProgram, which keep UnsavedText's stored mark, the window
 * title and N4 in step. The window title serves as the current path, since currentPath reads it
 * back, so setting it to the application title leaves no file current. Replacing text first passes
 * mayReplaceText or askToReplaceText, which ask about saving only when the editor holds text that
 * differs from what was stored. fileList_ and the recent items mirror each other and are loaded
 * from and written back to the settings.
 */
#include <vessik/programfiles.h>

#include <core/appinfo.h>
#include <core/files/fileproblem.h>
#include <core/files/programfiletexts.h>
#include <core/files/recentfiles.h>
#include <core/files/savename.h>
#include <core/files/windowtitle.h>
#include <core/settings/vessiksettings.h>
#include <core/text/editortexts.h>
#include <ui/codeeditor.h>
#include <ui/messageboxes.h>
#include <ui/programfileio.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/filedialogs.h>
#include <vessik/menuitems.h>
#include <vessik/recoverystore.h>
#include <vessik/unsavedtext.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// Absolute folder of the path, kept in lastPath_ so the next file dialogue opens there.
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

ProgramFiles::ProgramFiles(EditorPane& editor, ConsolePane& console, QWidget* window)
    : QObject(window)
    , editor_(editor)
    , console_(console)
    , window_(window)
    , unsaved_(new UnsavedText(editor, fileFormat_, *window)) {
    setObjectName(u"ProgramFiles"_s);
    connect(editor_.editor(), &CodeEditor::filesDropped, this, &ProgramFiles::dropFiles);
}

void ProgramFiles::addMenuItems(QMenu* fileMenu) {
    QAction* newItem =
        menuItem(fileMenu, u"N7"_s, tr("新規作成"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* openItem =
        menuItem(fileMenu, u"N2"_s, tr("開く..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    fileMenu->addSeparator();
    // Ten recent items are made up front and hidden until filled; item n is named File plus n plus
    // 1, e.g. File31 for n 3.
    for (int n = 1; n <= 10; ++n) {
        QAction* recent = menuItem(fileMenu, u"File%1"_s.arg(n) + u'1', QString());
        recent->setVisible(false);
        // The item's text is the path that is opened, so it must always hold the full path.
        connect(recent, &QAction::triggered, this, [this, recent] { openRecent(recent->text()); });
        recentItems_ << recent;
    }
    fileMenu->addSeparator();
    QAction* saveAsItem = menuItem(fileMenu, u"N3"_s, tr("名前を付けて保存..."));
    // N4 starts disabled and is enabled only once a file is loaded or saved under a name.
    N4 = menuItem(fileMenu, u"N4"_s, tr("上書き保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N4->setEnabled(false);
    connect(newItem, &QAction::triggered, this, &ProgramFiles::newProgram);
    connect(openItem, &QAction::triggered, this, &ProgramFiles::open);
    connect(saveAsItem, &QAction::triggered, this, &ProgramFiles::saveAs);
    connect(N4, &QAction::triggered, this, &ProgramFiles::save);
}

QString ProgramFiles::currentPath() const {
    return titledPath(window_->windowTitle());
}

bool ProgramFiles::nothingToAsk() const {
    // An empty editor, or text equal to what was stored, needs no question.
    return editor_.editor()->length() == 0 || !unsaved_->differs();
}

// Yes replaces only if the save succeeds; No replaces without saving; any other answer keeps the
// text.
bool ProgramFiles::replaceAfter(MessageBoxes::Answer answer) {
    switch (answer) {
    case MessageBoxes::Answer::Yes:
        return saveBeforeReplacing();
    case MessageBoxes::Answer::No:
        return true;
    default:
        return false;
    }
}

bool ProgramFiles::mayReplaceText() {
    if (nothingToAsk())
        return true;
    return replaceAfter(messageBoxes().ask(window_, EditorTexts::kSaveChangesQuestion,
                                           MessageBoxes::Buttons::YesNoCancel));
}

bool ProgramFiles::saveBeforeReplacing() {
    // A title naming an existing file is saved in place; otherwise the user picks a name.
    return QFileInfo(currentPath()).isFile() ? save() : saveAs();
}

bool ProgramFiles::loadProgram(const QString& path) {
    const std::optional<ProgramFileReading> reading = readProgramFile(path);
    // The file is read before the question, so a failed read returns without asking; declining the
    // question leaves the editor as it was.
    if (!reading || !mayReplaceText())
        return false;
    loadText(reading->program.lines);
    fileFormat_ = reading->program.format;
    // True when saving would not reproduce the file as read, so save asks before overwriting it.
    changesOnSave_ = !reading->savesBackUnchanged();
    window_->setWindowTitle(path);
    N4->setEnabled(true);
    if (changesOnSave_)
        messageBoxes().showMessage(loadChangesNote(path, *reading));
    return true;
}

// What was there is kept first when it was never saved; the file starts a fresh undo history.
void ProgramFiles::loadText(const QStringList& lines) {
    unsaved_->keep();
    CodeEditor* editor = editor_.editor();
    // Lines are joined with CRLF, e.g. "10 A" and "20 B" become "10 A\r\n20 B".
    editor->setText(lines.join(u"\r\n"_s));
    // Emptying the undo buffer keeps undo from bringing back the text that was replaced.
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor->setCursorPosition(0, 0);
    // Marked after the text is set, so the loaded text counts as unchanged.
    unsaved_->markStored();
}

void ProgramFiles::askToReplaceText(const std::function<void(bool)>& then) {
    if (nothingToAsk()) {
        then(true);
        return;
    }
    // Returns at once; the answer comes later through replaceAfter, so the caller must carry on
    // inside then, and this object must still exist when the answer arrives.
    messageBoxes().askWithoutWaiting(
        window_, EditorTexts::kSaveChangesQuestion, MessageBoxes::Buttons::YesNoCancel,
        [this, then](MessageBoxes::Answer answer) { then(replaceAfter(answer)); });
}

// Leaves fileFormat_ and N4 as they were; the application title means no file is current
// afterwards.
void ProgramFiles::loadListing(const QStringList& lines) {
    unsaved_->keep();
    editor_.replaceLines(lines);
    editor_.editor()->setCursorPosition(0, 0);
    changesOnSave_ = false;
    window_->setWindowTitle(applicationTitle());
    unsaved_->markStored();
}

bool ProgramFiles::writeProgram(const QString& path) {
    // On a failed write neither the stored mark nor changesOnSave_ changes.
    if (!writeProgramFile(path, editor_.lines(), fileFormat_))
        return false;
    changesOnSave_ = false;
    unsaved_->markStored();
    return true;
}

void ProgramFiles::updateRecentFiles(const QString& path, RecentChange change) {
    // Items past the end of the new list are emptied and hidden.
    fileList_ = updatedFileList(fileList_, path, change);
    for (qsizetype n = 0; n < recentItems_.size(); ++n) {
        QAction* item = recentItems_[n];
        item->setText(n < fileList_.size() ? fileList_[n] : QString());
        item->setVisible(n < fileList_.size());
    }
}

// Text that differs from its file gets the save question instead of the clearing one.
void ProgramFiles::newProgram() {
    CodeEditor* editor = editor_.editor();
    // An empty editor is cleared without any question.
    if (editor->length() > 0) {
        if (unsaved_->differs()) {
            if (!mayReplaceText())
                return;
        } else if (messageBoxes().ask(window_, EditorTexts::kClearQuestion,
                                      MessageBoxes::Buttons::YesNo) != MessageBoxes::Answer::Yes) {
            return;
        }
    }
    unsaved_->keep();
    editor->clear();
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // A new program also clears the console's shown text, which opening a file does not.
    console_.clearShownText();
    changesOnSave_ = false;
    window_->setWindowTitle(applicationTitle());
    unsaved_->markStored();
}

void ProgramFiles::open() {
    const std::optional<QString> path = fileDialogs().openProgram(window_, lastPath_);
    // A cancelled dialogue or a failed load leaves lastPath_ and the recent list untouched.
    if (!path || !loadProgram(*path))
        return;
    lastPath_ = folderOf(*path);
    updateRecentFiles(*path, RecentChange::PutFirst);
}

bool ProgramFiles::saveAs() {
    // An empty editor is never saved; the false result also stops saveBeforeReplacing's caller
    // from replacing.
    if (editor_.editor()->length() == 0)
        return false;
    // A proposal made from the current path supplies folder, name and filter; without one the
    // dialogue opens at lastPath_ with filter 0.
    const std::optional<SaveProposal> proposal = saveProposal(currentPath());
    const std::optional<SaveChoice> choice = fileDialogs().saveProgram(
        window_, proposal ? proposal->folder : lastPath_, proposal ? proposal->fileName : QString(),
        proposal ? int(proposal->filter) : 0);
    if (!choice)
        return false;
    const QString path = savedFileName(choice->path, ProgramFilter(choice->filterChoice));
    // A declined overwrite or a failed write returns before the title or the recent list changes.
    if (!mayOverwrite(window_, path) || !writeProgram(path))
        return false;
    window_->setWindowTitle(path);
    N4->setEnabled(true);
    lastPath_ = folderOf(path);
    updateRecentFiles(path, RecentChange::PutFirst);
    return true;
}

// A file that would not be written back as it was read is overwritten only when the user says
// so; いいえ saves the text under another name instead.
bool ProgramFiles::save() {
    const QString path = currentPath();
    // Needs a current file that still exists; otherwise it returns false without falling back to
    // saveAs.
    if (editor_.editor()->length() == 0 || !QFileInfo(path).isFile())
        return false;
    if (changesOnSave_ &&
        messageBoxes().ask(window_, overwriteChangedQuestion(path), MessageBoxes::Buttons::YesNo) !=
            MessageBoxes::Answer::Yes)
        return saveAs();
    if (!writeProgram(path))
        return false;
    updateRecentFiles(path, RecentChange::PutFirst);
    return true;
}

void ProgramFiles::openRecent(const QString& path) {
    // A missing file is reported, its path and the missing-file text separated by a carriage
    // return, and dropped from the recent list.
    if (!QFileInfo::exists(path)) {
        messageBoxes().showMessage(path + u'\r' + FileProblemTexts::kMissing);
        updateRecentFiles(path, RecentChange::Remove);
        return;
    }
    if (loadProgram(path))
        updateRecentFiles(path, RecentChange::PutFirst);
}

void ProgramFiles::dropFiles(const QStringList& paths) {
    // Only a single dropped file is opened; two or more are ignored.
    if (paths.size() != 1 || !loadProgram(paths.first()))
        return;
    updateRecentFiles(paths.first(), RecentChange::PutFirst);
}

void ProgramFiles::programEnds(bool asked) {
    const QString kept = unsaved_->keep();
    // A kept copy the user was never asked about is recorded, so tellUntoldRecoveries can report
    // it later.
    if (!asked && !kept.isEmpty())
        noteUntoldRecovery(kept);
    unsaved_->removeCopy();
}

void ProgramFiles::tellUntoldRecoveries() {
    const QStringList untold = takeUntoldRecoveries();
    // One message covers every untold recovery at once.
    if (!untold.isEmpty())
        messageBoxes().showMessage(recoveredWithoutQuestionMessage(untold));
}

void ProgramFiles::applySettings(const VessikSettings& s) {
    lastPath_ = s.lastPath;
    fileList_.clear();
    // Positions follow s.recentFiles, so it may hold no more entries than recentItems_; an empty
    // entry hides its item and is left out of fileList_.
    for (size_t n = 0; n < s.recentFiles.size(); ++n) {
        QAction* item = recentItems_[qsizetype(n)];
        const QString& path = s.recentFiles[n];
        item->setText(path);
        item->setVisible(!path.isEmpty());
        if (!path.isEmpty())
            fileList_ << path;
    }
}

void ProgramFiles::collectSettings(VessikSettings& s) const {
    s.lastPath = lastPath_;
    // Every slot is written; with three files, each slot from index 3 on is emptied.
    for (qsizetype n = 0; n < qsizetype(s.recentFiles.size()); ++n)
        s.recentFiles[size_t(n)] = n < fileList_.size() ? fileList_[n] : QString();
}
