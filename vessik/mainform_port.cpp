#include <vessik/mainform.h>

#include <core/device/lineparameters.h>
#include <core/device/portentries.h>
#include <core/device/reconnecttexts.h>
#include <session/connectionkeeper.h>
#include <session/portlinks.h>
#include <ui/bytegridview.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <ui/statuslightcontroller.h>
#include <vessik/comboitems.h>
#include <vessik/devicelistdialog.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// The same list as the command-line program's.
void TVessik_MainForm::listSerialPorts(QList<PortEntry>& entries) {
    entries << modulePortList(options_.listSystemPorts && !options_.systemPorts,
                              options_.extraPorts);
    if (options_.systemPorts)
        entries << options_.systemPorts();
}

void TVessik_MainForm::fillPortList() {
    for (const PortEntry& port : keeper_->listPorts())
        ComboBox4->addItem(port.text, port.portName);
}

void TVessik_MainForm::SpeedButton1Click() {
    keeper_->stopReopening();
    Edit2->clear();
    session_->clearFlags();
    if (session_->isOpen()) {
        if (!keeper_->close()) {
            messageBoxes().showMessage(u"CLOSE ERROR"_s);
            return;
        }
        endDialogue();
        showDialogueIdle();
        showPortLook(false);
        return;
    }

    const QString portName =
        ComboBox4->currentIndex() >= 0 ? ComboBox4->currentData().toString() : QString();
    // The parity follows the text the box shows: the restored or typed text picks its entry.
    const int parityIndex = parityEntryFor(itemsOf(ComboBox6), ComboBox6->currentText());
    const auto evaluated =
        evaluateOpen(portName, ComboBox2->currentText(), ComboBox1->currentText(),
                     ComboBox5->currentText(), parityIndex);
    if (const auto* refusal = std::get_if<OpenRefusal>(&evaluated)) {
        messageBoxes().showMessage(refusal->message);
        return;
    }
    const OpenRequest& request = std::get<OpenRequest>(evaluated);
    if (!keeper_->open(request.portName, request.parameters, ComboBox4->currentText())) {
        // The reason below the fixed text tells a busy port from a vanished one.
        const QString reason = session_->errorText();
        messageBoxes().showMessage(reason.isEmpty() ? u"OPEN ERROR"_s : u"OPEN ERROR\r"_s + reason);
        return;
    }
    comNameString = ComboBox4->currentText();
    showPortLook(true);
    session_->resetGrid();
}

// The colours and enabled states that tell at a glance whether the port is open.
void TVessik_MainForm::showPortLook(bool open) {
    ApdSLController1->setMonitoring(open);
    const QColor none;
    Panel1->setColour(open ? QColor(Qt::green) : none);
    SpeedButton1->setText(open ? u"CLOSE"_s : u"OPEN"_s);
    if (!open) {
        QPalette openText = SpeedButton1->palette();
        openText.setColor(QPalette::ButtonText, Qt::black);
        SpeedButton1->setPalette(openText);
    }
    Panel3->setColour(open ? QColor(Qt::red) : none);
    QPalette breakText = SpeedButton7->palette();
    breakText.setColor(QPalette::ButtonText, open ? Qt::white : Qt::black);
    SpeedButton7->setPalette(breakText);
    Panel4->setColour(open ? QColor(Qt::yellow) : none);
    SpeedButton3->setEnabled(!open);
    SpeedButton4->setEnabled(open);
    Panel2->setColour(open ? QColor(Qt::green) : none);
    Panel5->setColour(open ? QColor(Qt::green) : none);
    Panel6->setColour(open ? QColor(Qt::green) : none);
}

// What the session decided about a loss is shown: the console notes a port that is looked for,
// the box tells of one closed for good or of work cut short.
void TVessik_MainForm::showLineLost(const QString& label, const QString& reason,
                                    LossOutcome outcome) {
    endDialogue();
    showDialogueIdle();
    showPortLook(false);
    if (outcome.reopening)
        showConsoleNote(ReconnectTexts::lostNote(label, reason));
    if (outcome.reported)
        messageBoxes().showMessage(ReconnectTexts::lostMessage(comNameString, reason));
}

void TVessik_MainForm::showReopened(const QString& portName, const QString& label) {
    ComboBox4->setCurrentIndex(ComboBox4->findData(portName));
    comNameString = label;
    showPortLook(true);
    showConsoleNote(ReconnectTexts::reconnectedNote(label));
}

// The list follows what is present; the entry chosen stays chosen while it is there.
void TVessik_MainForm::showPorts(const QList<PortEntry>& ports) {
    const QString chosen = ComboBox4->currentData().toString();
    ComboBox4->clear();
    for (const PortEntry& port : ports)
        ComboBox4->addItem(port.text, port.portName);
    ComboBox4->setCurrentIndex(chosen.isEmpty() ? -1 : ComboBox4->findData(chosen));
}

void TVessik_MainForm::SpeedButton3Click() {
    ComboBox4->clear();
    fillPortList();
    ComboBox4->setCurrentIndex(indexOfEntry(portEntriesOf(ComboBox4), comNameString));
}

void TVessik_MainForm::SpeedButton2Click() {
#ifdef Q_OS_WIN
    QProcess::startDetached(u"mmc.exe"_s, {u"devmgmt.msc"_s});
#else
    if (!deviceList_)
        deviceList_ = new DeviceListDialog(this);
    deviceList_->refresh();
    deviceList_->show();
    deviceList_->raise();
    deviceList_->activateWindow();
#endif
}
