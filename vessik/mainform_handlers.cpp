/*
 * Forwards each named window handler to the part that owns its control: the keyword helper,
 * connection bar, send controls, console, editor pane, program files, program tools, editor
 * search, byte monitor and transfer bar. The handlers keep no state and do no work of their own,
 * so the order of calls and the state that is shared are decided inside the parts. Handlers shared
 * by several menu items (STX021Click, File11Click, N50msec1Click) find the clicked item through
 * sender() and do nothing when the sender is not a QAction.
 */
#include <vessik/mainform.h>

#include <core/device/transferdialogue.h>
#include <ui/codeeditor.h>
#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/editorsearch.h>
#include <vessik/keywordhelper.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>
#include <vessik/sendcontrols.h>
#include <vessik/transferbar.h>

#include <QAction>

// The window's handlers, named after the controls they serve, each forwarding to the part that
// owns the control; the controls themselves are connected to the parts directly. They let the
// window be driven through its object tree as before.

void TVessik_MainForm::FormKeyDown(QKeyEvent* event) {
    // The event starts ignored, so it stays ignored unless the keyword helper accepts it.
    event->ignore();
    keywordHelper_->key(KeywordKeyPlace::MainWindow, event);
}

void TVessik_MainForm::showKeywordHelper(bool viewer, const QString& keyword) {
    keywordHelper_->show(viewer, keyword);
}

void TVessik_MainForm::Dalvo11Click() {
    keywordHelper_->openManual();
}

void TVessik_MainForm::SynEdit1DblClick() {
    keywordHelper_->editorDoubleClicked();
}

void TVessik_MainForm::listSerialPorts(QList<PortEntry>& entries) {
    connectionBar_->listSerialPorts(entries);
}

void TVessik_MainForm::SpeedButton1Click() {
    connectionBar_->openOrClose();
}

void TVessik_MainForm::SpeedButton3Click() {
    connectionBar_->searchAgain();
}

void TVessik_MainForm::SpeedButton2Click() {
    connectionBar_->showDeviceList();
}

void TVessik_MainForm::ComboBox4KeyDown(QKeyEvent* event) {
    connectionBar_->portListKey(event);
}

// The box that changed is passed by name, here the CR box.
void TVessik_MainForm::CheckBox2Click() {
    sendControls_->lineEndBoxChanged(LineEndBox::Cr);
}

void TVessik_MainForm::CheckBox4Click() {
    sendControls_->testModeChanged();
}

void TVessik_MainForm::ComboBox3Change() {
    sendControls_->commandChosen();
}

void TVessik_MainForm::SpeedButton7Click() {
    sendControls_->sendBreak();
}

void TVessik_MainForm::SpeedButton9Click() {
    sendControls_->sendReset();
}

void TVessik_MainForm::STX021Click() {
    // The action's caption names the control to insert at the console's caret.
    if (const auto* item = qobject_cast<const QAction*>(sender()))
        console_->insertControl(item->text());
}

void TVessik_MainForm::Memo2KeyPress(QKeyEvent* event) {
    console_->keyPress(event);
}

void TVessik_MainForm::Memo2KeyDown(QKeyEvent* event) {
    console_->keyDown(event);
}

void TVessik_MainForm::N31Click() {
    console_->clear();
}

void TVessik_MainForm::SynEdit1KeyDown(QKeyEvent* event) {
    editorPane_->keyDown(event);
}

void TVessik_MainForm::SynEdit1KeyPress(QKeyEvent* event) {
    editorPane_->keyPress(event);
}

void TVessik_MainForm::SynEdit1Paint() {
    editorPane_->showCaretAndLength();
}

void TVessik_MainForm::N51Click() {
    editorPane_->copy();
}

void TVessik_MainForm::N52Click() {
    editorPane_->paste();
}

void TVessik_MainForm::CtrlX1Click() {
    editorPane_->cut();
}

void TVessik_MainForm::N29Click() {
    editorPane_->chooseColours();
}

void TVessik_MainForm::N7Click() {
    files_->newProgram();
}

void TVessik_MainForm::N2Click() {
    files_->open();
}

void TVessik_MainForm::N3Click() {
    files_->saveAs();
}

void TVessik_MainForm::N4Click() {
    files_->save();
}

void TVessik_MainForm::File11Click() {
    // A recent-files item's caption is the path itself.
    if (const auto* item = qobject_cast<const QAction*>(sender()))
        files_->openRecent(item->text());
}

void TVessik_MainForm::SynEdit1DropFiles(const QStringList& paths) {
    files_->dropFiles(paths);
}

void TVessik_MainForm::PdfToTxtexe1Click() {
    keywordHelper_->extractPdf();
}

void TVessik_MainForm::getRefFileName() {
    keywordHelper_->findManual();
}

void TVessik_MainForm::makeFileListMenu(const QString& fname, int sw) {
    files_->makeFileListMenu(fname, sw);
}

void TVessik_MainForm::SpeedButton5Click() {
    tools_->addLineNumbers();
}

void TVessik_MainForm::SpeedButton6Click() {
    tools_->removeLineNumbers();
}

void TVessik_MainForm::N48Click() {
    tools_->formatIndentation();
}

void TVessik_MainForm::N26Click() {
    tools_->listUsedVariables();
}

void TVessik_MainForm::N28Click() {
    tools_->convertToArrayData();
}

void TVessik_MainForm::N46Click() {
    tools_->shiftSubscripts();
}

void TVessik_MainForm::N34Click() {
    search_->find();
}

void TVessik_MainForm::N35Click() {
    search_->replace();
}

// The search part's answer, ask or skip, decides what the editor does with each match found at the
// given line and column.
ReplaceAnswer TVessik_MainForm::SynEdit1ReplaceText(const QString& search, const QString& replace,
                                                    int line, int column) {
    return search_->confirmReplace(search, replace, line, column);
}

void TVessik_MainForm::SearchNextExecuteExecute() {
    search_->findNext();
}

void TVessik_MainForm::SearchPrevExecuteExecute() {
    search_->findPrevious();
}

void TVessik_MainForm::CloseSearhTextExecute() {
    search_->closeSearch();
}

void TVessik_MainForm::putStrToSg(const QString& sent) {
    byteMonitor_->putStrToSg(sent);
}

void TVessik_MainForm::StringGrid1DrawCell(QPainter* painter, int column, int row,
                                           const QRect& rect, bool selected) {
    byteMonitor_->drawCell(painter, column, row, rect, selected);
}

void TVessik_MainForm::StringGrid1KeyDown(QKeyEvent* event) {
    byteMonitor_->keyDown(event);
}

void TVessik_MainForm::N161Click() {
    byteMonitor_->copyHexadecimal();
}

void TVessik_MainForm::N101Click() {
    byteMonitor_->copyDecimal();
}

void TVessik_MainForm::SpeedButton11MouseDown() {
    // Direction 1 starts a held scroll; Timer2Timer then steps it until mouse-up passes 0.
    byteMonitor_->scrollWhileHeld(1);
}

void TVessik_MainForm::SpeedButton11MouseUp() {
    byteMonitor_->scrollWhileHeld(0);
}

void TVessik_MainForm::SpeedButton12MouseDown() {
    // Direction 2 starts the held scroll the other way; 0 on mouse-up stops it, as with
    // SpeedButton11.
    byteMonitor_->scrollWhileHeld(2);
}

void TVessik_MainForm::SpeedButton12MouseUp() {
    byteMonitor_->scrollWhileHeld(0);
}

void TVessik_MainForm::Timer2Timer() {
    byteMonitor_->scrollStep();
}

void TVessik_MainForm::Timer1Timer() {
    // Each Timer1 tick moves the transfer bar's dialogue one step along.
    transferBar_->dialogue().tick();
}

void TVessik_MainForm::SpeedButton4Click() {
    // One button both starts a transfer and aborts the one running; the transfer bar chooses
    // which.
    transferBar_->sendOrAbort();
}

void TVessik_MainForm::SpeedButton8Click() {
    transferBar_->askSerialNumber();
}

void TVessik_MainForm::SpeedButton10Click() {
    transferBar_->askListing();
}

void TVessik_MainForm::N39Click() {
    transferBar_->sendCaretLine();
}

void TVessik_MainForm::N40Click() {
    transferBar_->sendSelectedLines();
}

void TVessik_MainForm::N17Click() {
    // N17 and N18 are an on and off pair for the editor's special characters.
    editorPane_->showSpecialChars(true);
}

void TVessik_MainForm::N18Click() {
    editorPane_->showSpecialChars(false);
}

void TVessik_MainForm::N23Click() {
    // N23 and N22 switch the free cursor on and off.
    editorPane_->setFreeCursor(true);
}

void TVessik_MainForm::N22Click() {
    editorPane_->setFreeCursor(false);
}

// "垂直線（標準）"; the other shapes' items set theirs in the editor part.
void TVessik_MainForm::N13Click() {
    editorPane_->setCaretShape(CodeEditor::VerticalLine);
}

void TVessik_MainForm::N43Click() {
    // N43 and N44 switch the console's error message boxes on and off.
    console_->showErrorBoxes(true);
}

void TVessik_MainForm::N44Click() {
    console_->showErrorBoxes(false);
}

void TVessik_MainForm::N54Click() {
    // N54 and N55 set whether the viewer closes along with the workbench.
    keywordHelper_->setCloseViewerWithWorkbench(true);
}

void TVessik_MainForm::N55Click() {
    keywordHelper_->setCloseViewerWithWorkbench(false);
}

void TVessik_MainForm::N59Click() {
    // N59 and N60 switch candidates on double-click on and off; N62 and N63 do the same for the
    // look-up.
    keywordHelper_->setDoubleClickCandidates(true);
}

void TVessik_MainForm::N60Click() {
    keywordHelper_->setDoubleClickCandidates(false);
}

void TVessik_MainForm::N62Click() {
    keywordHelper_->setDoubleClickLookup(true);
}

void TVessik_MainForm::N63Click() {
    keywordHelper_->setDoubleClickLookup(false);
}

void TVessik_MainForm::N50msec1Click() {
    // The clicked action itself goes to the transfer bar, so every timer item can share this
    // handler.
    if (const auto* item = qobject_cast<const QAction*>(sender()))
        transferBar_->chooseSendTimer(*item);
}

void TVessik_MainForm::DevicePacedClick() {
    transferBar_->devicePacedChanged();
}

void TVessik_MainForm::VerifyAfterSendClick() {
    transferBar_->verifyChanged();
}
