#include <vessik/mainform.h>

#include <core/device/sendtimer.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <vessik/consolepane.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// The transfer bar and the dialogues with the module it starts: program transfer, listing,
// serial number and lines sent as they are.

void TVessik_MainForm::Timer1Timer() {
    transfer_->tick();
}

void TVessik_MainForm::endDialogue() {
    transfer_->portClosed();
    Timer1->stop();
}

// The transfer's display goes back to idle: whatever was running is over.
void TVessik_MainForm::showDialogueIdle() {
    // The error line is on the console before anything else can run.
    console_->showLines();
    Timer1->stop();
    SpeedButton4->setText(TransferTexts::kSendCaption);
    Panel2->setColour(QColor(Qt::green));
    Label3->clear();
}

// The transfer's controls that tell at a glance whether the port is open.
void TVessik_MainForm::showPortLook(bool open) {
    const QColor none;
    SpeedButton4->setEnabled(open);
    Panel2->setColour(open ? QColor(Qt::green) : none);
    Panel5->setColour(open ? QColor(Qt::green) : none);
    Panel6->setColour(open ? QColor(Qt::green) : none);
}

void TVessik_MainForm::SpeedButton4Click() {
    if (transfer_->running())
        transfer_->abort();
    else
        transfer_->send();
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

void TVessik_MainForm::N50msec1Click() {
    const auto* item = qobject_cast<const QAction*>(sender());
    if (!item)
        return;
    setSendTimerCaption(sendTimerCaptionChosen(item->text()));
    Timer1->setInterval(item->data().toInt());
    DevicePacedClick();
}

// Also follows a new interval: the grace for a silent module is counted in ticks.
void TVessik_MainForm::DevicePacedClick() {
    transfer_->setDevicePaced(devicePacedItem_->isChecked(), Timer1->interval());
}

void TVessik_MainForm::VerifyAfterSendClick() {
    transfer_->setVerifyAfterSend(verifyItem_->isChecked());
}

void TVessik_MainForm::setSendTimerCaption(const QString& caption) {
    sendTimerItem_->setText(caption);
}
