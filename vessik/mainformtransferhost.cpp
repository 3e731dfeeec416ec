#include <vessik/mainformtransferhost.h>

#include <ui/framethrottle.h>

#include <core/appinfo.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/consoletext.h>
#include <ui/messageboxes.h>
#include <vessik/mainform.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

MainFormTransferHost::MainFormTransferHost(TVessik_MainForm& form)
    : SessionTransferHost(form.session())
    , form_(form) {}

// Lines of the block being handled count before they are painted: the dialogue reads the module's
// answers as soon as they have arrived.
int MainFormTransferHost::consoleLineCount() const {
    return form_.consoleText_->lineCount();
}

QString MainFormTransferHost::consoleLine(int index) const {
    return form_.consoleText_->line(index);
}

void MainFormTransferHost::focusConsole() {
    form_.Memo2->setFocus();
}

int MainFormTransferHost::editorLineCount() const {
    return int(form_.editorLines().size());
}

QString MainFormTransferHost::editorLine(int index) const {
    return form_.SynEdit1->lineText(index);
}

QStringList MainFormTransferHost::editorLines() const {
    return form_.editorLines();
}

void MainFormTransferHost::replaceEditorLines(const QStringList& lines) {
    form_.replaceEditorLines(lines);
}

QString MainFormTransferHost::lineNumberBoxText() const {
    return form_.Edit1->text();
}

bool MainFormTransferHost::leaveCommentsOut() const {
    return form_.CheckBox1->isChecked();
}

void MainFormTransferHost::loadListing(const QStringList& lines) {
    form_.loadText(lines);
    form_.setWindowTitle(applicationTitle());
}

void MainFormTransferHost::focusEditor() {
    form_.SynEdit1->setFocus();
}

void MainFormTransferHost::showEditorLine(int index) {
    form_.SynEdit1->setCursorPosition(index, 0);
    form_.SynEdit1->ensureLineVisible(index);
}

void MainFormTransferHost::appendConsoleNote(const QString& text) {
    form_.showConsoleNote(text);
}

void MainFormTransferHost::startTimer() {
    form_.Timer1->start();
}

void MainFormTransferHost::stopTimer() {
    form_.Timer1->stop();
}

TransferAnswer MainFormTransferHost::ask(const QString& question, bool withCancel) {
    switch (messageBoxes().ask(&form_, question,
                               withCancel ? MessageBoxes::Buttons::YesNoCancel
                                          : MessageBoxes::Buttons::YesNo)) {
    case MessageBoxes::Answer::Yes:
        return TransferAnswer::Yes;
    case MessageBoxes::Answer::No:
        return TransferAnswer::No;
    default:
        return TransferAnswer::Cancel;
    }
}

void MainFormTransferHost::showMessage(const QString& text) {
    messageBoxes().showMessage(text);
}

void MainFormTransferHost::processEvents() {
    form_.consoleFrame_->request();
    QCoreApplication::processEvents();
}

QString MainFormTransferHost::sendButtonCaption() const {
    return form_.SpeedButton4->text();
}

void MainFormTransferHost::setSendButtonCaption(const QString& caption) {
    form_.SpeedButton4->setText(caption);
}

void MainFormTransferHost::setPanelRunning(bool running) {
    form_.Panel2->setColour(running ? QColor(Qt::cyan) : QColor(Qt::green));
}

void MainFormTransferHost::setProgressText(const QString& text) {
    form_.Label3->setText(text);
}

void MainFormTransferHost::setSerialNumber(const QString& number) {
    form_.Edit2->setText(number);
}
