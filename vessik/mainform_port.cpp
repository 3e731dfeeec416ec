#include <vessik/mainform.h>

#include <ui/bytegridview.h>
#include <ui/colourpanel.h>
#include <vessik/comboitems.h>
#include <core/device/lineparameters.h>
#include <core/device/portentries.h>
#include <vessik/devicelistdialog.h>
#include <ui/messageboxes.h>
#include <serial/portdiscovery.h>
#include <vessik/portlinks.h>
#include <serial/serialportcomponent.h>
#include <ui/statuslightcontroller.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

void TVessik_MainForm::listSerialPorts(QStringList& entries) {
    if (options_.listSystemPorts)
        entries << presentSerialPortEntries();
    for (const QString& path : options_.extraPorts)
        entries << extraPortEntry(path);
    entries << simulatedModuleEntry();
}

void TVessik_MainForm::fillPortList() {
    QStringList ports;
    listSerialPorts(ports);
    sortPortList(ports);
    ComboBox4->addItems(ports);
}

void TVessik_MainForm::clearTransferFlags() {
    listFlag = false;
    transferFlag = false;
    sendFlag = false;
}

void TVessik_MainForm::SpeedButton1Click() {
    Edit2->clear();
    clearTransferFlags();

    if (SpeedButton1->text() != u"OPEN"_s) {
        ApdComPort1->close();
        if (ApdComPort1->isOpen()) {
            messageBoxes().showMessage(u"CLOSE ERROR"_s);
            return;
        }
        endDialogue();
        showPortClosed();
        return;
    }

    const QString entry = ComboBox4->currentIndex() >= 0 ? ComboBox4->currentText() : QString();
    // The parity follows the text the box shows: the restored or typed text picks its entry.
    const int parityIndex = parityEntryFor(itemsOf(ComboBox6), ComboBox6->currentText());
    const auto evaluated = evaluateOpen(entry, ComboBox2->currentText(), ComboBox1->currentText(),
                                        ComboBox5->currentText(), parityIndex);
    if (const auto* refusal = std::get_if<OpenRefusal>(&evaluated)) {
        messageBoxes().showMessage(refusal->message);
        return;
    }
    if (ApdComPort1->isOpen())
        return;
    const OpenRequest& request = std::get<OpenRequest>(evaluated);
    if (!ApdComPort1->open(request.portName, request.parameters)) {
        messageBoxes().showMessage(u"OPEN ERROR"_s);
        return;
    }
    comNameString = ComboBox4->currentText();
    showPortOpen();
    monitor_.reset();
    StringGrid1->refresh();
}

void TVessik_MainForm::showPortOpen() {
    ApdSLController1->setMonitoring(true);
    Panel1->setColour(Qt::green);
    SpeedButton1->setText(u"CLOSE"_s);
    Panel3->setColour(Qt::red);
    QPalette breakText = SpeedButton7->palette();
    breakText.setColor(QPalette::ButtonText, Qt::white);
    SpeedButton7->setPalette(breakText);
    Panel4->setColour(Qt::yellow);
    SpeedButton3->setEnabled(false);
    SpeedButton4->setEnabled(true);
    Panel2->setColour(Qt::green);
    Panel5->setColour(Qt::green);
    Panel6->setColour(Qt::green);
}

void TVessik_MainForm::showPortClosed() {
    ApdSLController1->setMonitoring(false);
    Panel1->setColour(QColor());
    SpeedButton1->setText(u"OPEN"_s);
    QPalette openText = SpeedButton1->palette();
    openText.setColor(QPalette::ButtonText, Qt::black);
    SpeedButton1->setPalette(openText);
    Panel3->setColour(QColor());
    QPalette breakText = SpeedButton7->palette();
    breakText.setColor(QPalette::ButtonText, Qt::black);
    SpeedButton7->setPalette(breakText);
    Panel4->setColour(QColor());
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(false);
    Panel2->setColour(QColor());
    Panel5->setColour(QColor());
    Panel6->setColour(QColor());
}

void TVessik_MainForm::portConnectionLost(const QString& reason) {
    clearTransferFlags();
    endDialogue();
    showPortClosed();
    messageBoxes().showMessage(u"ポートとの接続が切れたため、ポートを閉じました．\r"_s +
                               comNameString + u"\r"_s + reason);
}

void TVessik_MainForm::SpeedButton3Click() {
    ComboBox4->clear();
    fillPortList();
    ComboBox4->setCurrentIndex(indexOfEntry(itemsOf(ComboBox4), comNameString));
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

void TVessik_MainForm::ApdComPort1TriggerAvail(qint64 count) {
    Q_UNUSED(count);
    const QByteArray block = ApdComPort1->read(ApdComPort1->bytesAvailable());
    if (block.isEmpty())
        return;
    if (!transferFlag && !listFlag) {
        for (const char byte : block)
            monitor_.recordReceivedByte(static_cast<unsigned char>(byte));
    }
    monitor_.finishReceivedBlock();
    StringGrid1->refresh();
}
