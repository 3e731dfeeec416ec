#include <vessik/mainform.h>

#include <core/device/lineparameters.h>
#include <core/device/portentries.h>
#include <core/device/reconnecttexts.h>
#include <core/device/transferdialogue.h>
#include <session/portlinks.h>
#include <ui/bytegridview.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <ui/statuslightcontroller.h>
#include <vessik/comboitems.h>
#include <vessik/devicelistdialog.h>

#include <QComboBox>
#include <QFileInfo>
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
    QList<PortEntry> ports;
    listSerialPorts(ports);
    sortPortList(ports);
    for (const PortEntry& port : ports)
        ComboBox4->addItem(port.text, port.portName);
}

void TVessik_MainForm::SpeedButton1Click() {
    // The user's own open or close ends any waiting for a lost port.
    reconnectTimer_->stop();
    Edit2->clear();
    session_->flags().clear();
    if (session_->isOpen()) {
        if (!session_->close()) {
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
    if (!session_->open(request.portName, request.parameters)) {
        // The reason below the fixed text tells a busy port from a vanished one.
        const QString reason = session_->errorText();
        messageBoxes().showMessage(reason.isEmpty() ? u"OPEN ERROR"_s : u"OPEN ERROR\r"_s + reason);
        return;
    }
    comNameString = ComboBox4->currentText();
    lastOpened_ = OpenedPort{request.portName, request.parameters, comNameString};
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

// With "自動再接続" the console notes the loss and the port is reopened when it is back. A
// request or transfer that was running is over all the same, and the box says so: it is never
// resumed behind the user's back.
void TVessik_MainForm::portConnectionLost(const QString& reason) {
    const bool wasWorking = session_->workCutByLoss() || transfer_->running();
    endDialogue();
    showDialogueIdle();
    showPortLook(false);
    const bool reopening = AutoReconnect->isChecked() && lastOpened_.has_value();
    if (reopening) {
        showConsoleNote(ReconnectTexts::lostNote(lastOpened_->entryText, reason));
        reconnectTimer_->start();
    }
    if (!reopening || wasWorking)
        messageBoxes().showMessage(u"ポートとの接続が切れたため、ポートを閉じました．\r"_s +
                                   comNameString + u"\r"_s + reason);
}

void TVessik_MainForm::AutoReconnectClick() {
    if (!AutoReconnect->isChecked())
        reconnectTimer_->stop();
}

void TVessik_MainForm::tryReconnect() {
    if (!lastOpened_ || session_->isOpen() || !AutoReconnect->isChecked()) {
        reconnectTimer_->stop();
        return;
    }
    // A device path given on the command line is listed whether it is there or not; it is back
    // once the path leads to a device again. A system port is back once the port watch lists it.
    const QString& name = lastOpened_->portName;
    const bool back =
        name.startsWith(u'/') ? QFileInfo::exists(name) : ComboBox4->findData(name) >= 0;
    if (!back)
        return;
    // A port that is back but not ready yet (still being set up) is simply tried again.
    if (!session_->open(lastOpened_->portName, lastOpened_->parameters))
        return;
    reconnectTimer_->stop();
    ComboBox4->setCurrentIndex(ComboBox4->findData(lastOpened_->portName));
    comNameString = lastOpened_->entryText;
    showPortLook(true);
    showConsoleNote(ReconnectTexts::reconnectedNote(lastOpened_->entryText));
}

// The list follows what is present; the entry chosen stays chosen while it is there.
void TVessik_MainForm::watchPorts() {
    QList<PortEntry> ports;
    listSerialPorts(ports);
    sortPortList(ports);
    const QList<PortEntry> shown = portEntriesOf(ComboBox4);
    if (ports == shown)
        return;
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
