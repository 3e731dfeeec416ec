#include <vessik/mainform.h>

#include <core/device/transferdialogue.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <vessik/consolepane.h>
#include <vessik/sendcontrols.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// The console and direct sending are parts of their own; the handlers by their names forward.

void TVessik_MainForm::Memo2KeyPress(QKeyEvent* event) {
    console_->keyPress(event);
}

void TVessik_MainForm::Memo2KeyDown(QKeyEvent* event) {
    console_->keyDown(event);
}

void TVessik_MainForm::N31Click() {
    console_->clear();
}

void TVessik_MainForm::N43Click() {
    console_->showErrorBoxes(true);
}

void TVessik_MainForm::N44Click() {
    console_->showErrorBoxes(false);
}

void TVessik_MainForm::STX021Click() {
    if (const auto* item = qobject_cast<const QAction*>(sender()))
        console_->insertControl(item->text());
}

void TVessik_MainForm::showConsoleNote(const QString& text) {
    console_->showNote(text);
}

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

// The transfer's display goes back to idle: whatever was running is over.
void TVessik_MainForm::showDialogueIdle() {
    // The error line is on the console before anything else can run.
    console_->showLines();
    Timer1->stop();
    SpeedButton4->setText(u"送信"_s);
    Panel2->setColour(QColor(Qt::green));
    Label3->clear();
}

void TVessik_MainForm::SpeedButton4Click() {
    transfer_->sendOrAbort();
}

void TVessik_MainForm::SpeedButton8Click() {
    transfer_->askSerialNumber();
}

void TVessik_MainForm::SpeedButton10Click() {
    transfer_->askListing();
}

void TVessik_MainForm::N39Click() {
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    transfer_->sendLineAsItIs(SynEdit1->lineText(line));
}

// The selected lines go out one per tick, so the window answers while a long selection is sent.
void TVessik_MainForm::N40Click() {
    int first = 0, index = 0, last = 0;
    SynEdit1->getCursorPosition(&first, &index);
    last = first;
    if (SynEdit1->hasSelectedText()) {
        int lastIndex = 0;
        SynEdit1->getSelection(&first, &index, &last, &lastIndex);
    }
    QStringList lines;
    for (int line = first; line <= last; ++line)
        lines << SynEdit1->lineText(line);
    transfer_->sendLinesAsTheyAre(lines);
}
