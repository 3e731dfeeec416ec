/*
 * Adapts the main window to the transfer machinery through the form reference it holds, so the
 * form must outlive it. As host it reads the editor, Edit1 and CheckBox1, loads listings and
 * starts or stops Timer1. As listener it turns phases, progress, serial numbers, questions and
 * outcomes into the send button's caption, Panel2's colour, Label3, Edit2 and message boxes.
 */
#include <vessik/mainformtransferhost.h>

#include <core/appinfo.h>
#include <core/device/transfertexts.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <vessik/consolepane.h>
#include <vessik/mainform.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace TransferTexts;

// The session handed to the host base is the form's own, so transfers run on the same session as
// the rest of the window.
MainFormTransferHost::MainFormTransferHost(TVessik_MainForm& form)
    : SessionTransferHost(form.session())
    , form_(form) {}

QStringList MainFormTransferHost::editorLines() const {
    return form_.editorLines();
}

void MainFormTransferHost::replaceEditorLines(const QStringList& lines) {
    form_.replaceEditorLines(lines);
}

// Handed back raw from Edit1; nothing here parses it or checks that it is a number.
QString MainFormTransferHost::firstLineNumberText() const {
    return form_.Edit1->text();
}

bool MainFormTransferHost::leaveCommentsOut() const {
    return form_.CheckBox1->isChecked();
}

// No file is current any more, so the window's caption becomes the application title.
void MainFormTransferHost::loadListing(const QStringList& lines) {
    form_.loadText(lines);
    form_.setWindowTitle(applicationTitle());
    form_.SynEdit1->setFocus();
}

void MainFormTransferHost::showEditorLine(int index) {
    // Column 0 puts the caret at the start of the line, and the scroll that follows brings the
    // line into view even when it lies outside the visible part.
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

// The console has the focus while the lines go out, so a key typed meanwhile is not typed into
// the program being sent.
void MainFormTransferHost::phaseChanged(TransferPhase phase) {
    // Only Sending shows the abort caption; any other phase shows the send caption.
    form_.SpeedButton4->setText(phase == TransferPhase::Sending ? kAbortCaption : kSendCaption);
    // Green marks Idle alone; every other phase turns Panel2 cyan.
    form_.Panel2->setColour(phase == TransferPhase::Idle ? QColor(Qt::green) : QColor(Qt::cyan));
    if (phase == TransferPhase::Idle)
        form_.Label3->clear();
    if (phase == TransferPhase::Sending)
        form_.Memo2->setFocus();
}

void MainFormTransferHost::progress(int lineIndex, int lineCount) {
    form_.Label3->setText(transferProgress(lineIndex, lineCount));
}

void MainFormTransferHost::serialNumber(const QString& number) {
    form_.Edit2->setText(number);
}

TransferAnswer MainFormTransferHost::question(TransferQuestion question,
                                              const QList<ProgramFinding>& findings) {
    // Cancel is offered only for the questions transferQuestionOffersCancel allows; the rest get
    // Yes and No.
    const MessageBoxes::Buttons buttons = transferQuestionOffersCancel(question)
                                              ? MessageBoxes::Buttons::YesNoCancel
                                              : MessageBoxes::Buttons::YesNo;
    switch (messageBoxes().ask(&form_, transferQuestionText(question, findings), buttons)) {
    case MessageBoxes::Answer::Yes:
        return TransferAnswer::Yes;
    case MessageBoxes::Answer::No:
        return TransferAnswer::No;
    // Any answer other than Yes or No becomes Cancel.
    default:
        return TransferAnswer::Cancel;
    }
}

void MainFormTransferHost::finished(const TransferOutcome& outcome) {
    // A box shows only when the outcome yields a message; without one the outcome ends quietly,
    // apart from the focus step below.
    if (const std::optional<QString> message = transferOutcomeMessage(outcome)) {
        // The module's error line is on the console before the box shows.
        form_.console_->showLines();
        messageBoxes().showMessage(*message);
    }
    // The user lands on the first fault the checks found, to mend it.
    if (outcome.kind == TransferOutcomeKind::ChecksRefused)
        form_.SynEdit1->setFocus();
}
