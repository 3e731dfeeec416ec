/*
 * Sets up the work area's editor and its load and save menu, and moves files between disk and that
 * editor. Loading reads through readProgramFile and records the file's format in workFileFormat_,
 * which writeWorkFile then reuses. After a load or write succeeds, showWorkFile puts the file's
 * name on the tab and its path in the status label. The save dialog proposes that path the next
 * time it opens.
 */
#include <viewer/vessik2form.h>

#include <core/files/savename.h>
#include <ui/codeeditor.h>
#include <ui/commentmarks.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <ui/programfileio.h>
#include <viewer/viewerdialogs.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

// The work area is a scratch pad beside the manual: it remembers nothing, and its one menu loads
// and saves.
void TVessik2_Form::setUpWorkArea() {
    SynEdit1->setEdgeMode(QsciScintilla::EdgeNone);
    SynEdit1->setFreeCursor(true);
    SynEdit1->setText(tr("ドラッグ＆ドロップ、マウス右クリックでファイル読み込み。") +
                      u"\r\n\r\n"_s);
    // Clears the undo history, so the greeting above is the starting state and undo cannot take
    // the editor back to empty.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // The form's eventFilter sees the editor's events before the editor does.
    SynEdit1->installEventFilter(this);
    connect(SynEdit1, &CodeEditor::filesDropped, this, &TVessik2_Form::SynEdit1DropFiles);

    PopupMenu2 = named(new QMenu(this), u"PopupMenu2"_s);
    auto* load = named(new QAction(tr("ファイル読み込み ..."), PopupMenu2), u"N2"_s);
    auto* save = named(new QAction(tr("ファイル保存 ..."), PopupMenu2), u"N3"_s);
    PopupMenu2->addAction(load);
    PopupMenu2->addAction(save);
    connect(load, &QAction::triggered, this, &TVessik2_Form::N2Click);
    connect(save, &QAction::triggered, this, &TVessik2_Form::N3Click);
    // The editor's own context menu gives way to PopupMenu2; the request's position is in viewport
    // coordinates, hence the mapping through viewport().
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(SynEdit1->viewport()->mapToGlobal(at)); });
}

void TVessik2_Form::N2Click() {
    const std::optional<QString> path = viewerDialogs().openTextFile(this);
    // Nothing is shown when the dialog is cancelled or the read fails, so the tab and status keep
    // naming the previous file.
    if (path && loadWorkFile(*path))
        showWorkFile(*path);
}

void TVessik2_Form::SynEdit1DropFiles(const QStringList& paths) {
    // Which of several files was meant is anyone's guess, so only a single file is taken.
    if (paths.size() == 1 && loadWorkFile(paths.first()))
        showWorkFile(paths.first());
}

void TVessik2_Form::N3Click() {
    // An empty editor is never saved, and no dialog opens.
    if (SynEdit1->length() == 0)
        return;
    const std::optional<TextSaveChoice> choice =
        viewerDialogs().saveTextFile(this, statusText_->text());
    if (!choice)
        return;
    const QString path = savedFileName(choice->path, ProgramFilter(choice->filterChoice));
    if (!mayOverwrite(this, path))
        return;
    if (writeWorkFile(path))
        showWorkFile(path);
}

void TVessik2_Form::SynEdit1KeyDown(QKeyEvent* event) {
    // Only Ctrl+/ is taken and accepted; every other key is left untouched.
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_Slash) {
        toggleCommentMarks(*SynEdit1);
        event->accept();
    }
}

// A file is read the way the workbench reads a program, so that saving it again gives back its
// encoding, byte-order mark and line ends.
bool TVessik2_Form::loadWorkFile(const QString& path) {
    const std::optional<ProgramFileReading> reading = readProgramFile(path);
    if (!reading)
        return false;
    const ProgramText* text = &reading->program;
    // The editor always holds CRLF line ends whatever the file used; the file's own line ends stay
    // recorded in text->format for writing.
    SynEdit1->setText(text->lines.join(u"\r\n"_s));
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    SynEdit1->setCursorPosition(0, 0);
    workFileFormat_ = text->format;
    return true;
}

bool TVessik2_Form::writeWorkFile(const QString& path) {
    // Saving never changes workFileFormat_, so repeated saves keep the loaded file's format;
    // before any load it is a default-constructed ProgramFileFormat.
    return writeProgramFile(path, splitProgramText(SynEdit1->text()), workFileFormat_);
}

void TVessik2_Form::showWorkFile(const QString& path) {
    // The tab shows just the file name; the full path goes to the status label.
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), QFileInfo(path).fileName());
    statusText_->setText(path);
}
