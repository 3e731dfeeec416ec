/*
 * Menu handlers for editor display options, the caret shape, the double-click options and send
 * pacing. Most handlers come in pairs that set one editor option and keep a single checked item in
 * step with it. The send-timer items carry their interval in their data, which goes to Timer1 and
 * from there to the transfer's pacing.
 */
#include <vessik/mainform.h>

#include <core/device/transferdialogue.h>

#include <core/device/lineendchoice.h>
#include <core/device/sendtimer.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>

// N17 and N18 are the on and off pair for special characters; N11 mirrors the state as a check
// mark.
void TVessik_MainForm::N17Click() {
    SynEdit1->setShowSpecialChars(true);
    N11->setChecked(true);
}

void TVessik_MainForm::N18Click() {
    SynEdit1->setShowSpecialChars(false);
    N11->setChecked(false);
}

// N23 and N22 do the same for the free cursor, mirrored by N21.
void TVessik_MainForm::N23Click() {
    SynEdit1->setFreeCursor(true);
    N21->setChecked(true);
}

void TVessik_MainForm::N22Click() {
    SynEdit1->setFreeCursor(false);
    N21->setChecked(false);
}

void TVessik_MainForm::N13Click() {
    // The stored numbers follow the editor's caret types: "四角" is 3, "四角下半分" 2.
    const QObject* item = sender();
    // Any other sender, N13 included, keeps the vertical line; called directly, with no sender,
    // the caret also becomes a vertical line.
    int shape = CodeEditor::VerticalLine;
    if (item == N14)
        shape = CodeEditor::HorizontalLine;
    else if (item == N15)
        shape = CodeEditor::Block;
    else if (item == N16)
        shape = CodeEditor::LowerHalfBlock;
    SynEdit1->setInsertCaret(shape);
}

// N54 and N55 only set the check of autoOffItem.
void TVessik_MainForm::N54Click() {
    autoOffItem->setChecked(true);
}

void TVessik_MainForm::N55Click() {
    autoOffItem->setChecked(false);
}

// The two double-click options exclude each other when set from the menu.
void TVessik_MainForm::N59Click() {
    N58->setChecked(true);
    N61->setChecked(false);
}

void TVessik_MainForm::N60Click() {
    // Turning one option off leaves the other as it is.
    N58->setChecked(false);
}

void TVessik_MainForm::N62Click() {
    N58->setChecked(false);
    N61->setChecked(true);
}

void TVessik_MainForm::N63Click() {
    N61->setChecked(false);
}

void TVessik_MainForm::N50msec1Click() {
    // Called directly, with no sender action, nothing changes. An item whose data holds 50 sets
    // the caption, gives Timer1 a 50 ms interval and passes 50 on through DevicePacedClick.
    const auto* item = qobject_cast<const QAction*>(sender());
    if (!item)
        return;
    setSendTimerCaption(sendTimerCaptionChosen(item->text()));
    Timer1->setInterval(item->data().toInt());
    DevicePacedClick();
}

// Also follows a new interval: the grace for a silent module is counted in ticks.
void TVessik_MainForm::DevicePacedClick() {
    transfer_->setDevicePaced(DevicePaced->isChecked(), Timer1->interval());
}

// Only the check state is handed to the transfer; nothing runs here.
void TVessik_MainForm::VerifyAfterSendClick() {
    transfer_->setVerifyAfterSend(VerifyAfterSend->isChecked());
}

void TVessik_MainForm::setSendTimerCaption(const QString& caption) {
    sendTimerItem->setText(caption);
}
