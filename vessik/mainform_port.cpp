#include <vessik/mainform.h>

#include <ui/colourpanel.h>
#include <vessik/connectionbar.h>

#include <QPushButton>

// The serial connection is the connection bar's; the handlers by their names forward to it.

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

// The transfer's controls that tell at a glance whether the port is open.
void TVessik_MainForm::showPortLook(bool open) {
    const QColor none;
    SpeedButton4->setEnabled(open);
    Panel2->setColour(open ? QColor(Qt::green) : none);
    Panel5->setColour(open ? QColor(Qt::green) : none);
    Panel6->setColour(open ? QColor(Qt::green) : none);
}
