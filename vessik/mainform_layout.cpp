#include <vessik/mainform.h>

#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/fonts.h>
#include <ui/named.h>
#include <ui/statuslight.h>
#include <ui/statuspanels.h>
#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/programtools.h>
#include <vessik/sendcontrols.h>
#include <vessik/transferbar.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <ui/consoleview.h>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The status bar comes first: parts show their texts in it from the start.
void TVessik_MainForm::createControls() {
    setFont(windowFont());
    auto* central = new QWidget(this);
    central->setObjectName(u"ClientArea"_s);
    setCentralWidget(central);
    StatusBar1 = named(new QStatusBar(this), u"StatusBar1"_s);
    setStatusBar(StatusBar1);
    statusPanels_ = new StatusPanels({200, 100, 150, 250, 200}, StatusBar1);
    StatusBar1->addWidget(statusPanels_, 1);
    createParts();
    layOutControls(central);
}

void TVessik_MainForm::layOutControls(QWidget* clientArea) {
    auto* rows = new QVBoxLayout(clientArea);
    rows->setContentsMargins(4, 4, 4, 2);
    rows->setSpacing(3);

    // The connection row: lights, port list, search again, device manager, OPEN.
    auto* connectionRow = new QHBoxLayout();
    connectionRow->addWidget(connectionBar_->sendLight());
    connectionRow->addWidget(connectionBar_->receiveLight());
    connectionRow->addWidget(connectionBar_->portList(), 1);
    connectionRow->addWidget(connectionBar_->searchAgainButton());
    connectionRow->addWidget(connectionBar_->deviceManagerButton());
    connectionRow->addWidget(connectionBar_->openPanel());
    rows->addLayout(connectionRow);

    // The command row: command box, Load LIST, SN>, the serial number.
    auto* commandRow = new QHBoxLayout();
    commandRow->addWidget(sendControls_->commandBox(), 1);
    commandRow->addWidget(transferBar_->listingPanel());
    commandRow->addWidget(transferBar_->serialNumberPanel());
    commandRow->addWidget(transferBar_->serialNumberBox());
    rows->addLayout(commandRow);

    // The console with, at its right edge, the baud rate and data bits, then stop bits and
    // parity, then the line end and test mode.
    auto* parameterColumn = new QGridLayout();
    parameterColumn->setSpacing(2);
    parameterColumn->addWidget(connectionBar_->baudBox(), 0, 0);
    parameterColumn->addWidget(connectionBar_->dataBitsBox(), 0, 1);
    parameterColumn->addWidget(connectionBar_->stopBitsBox(), 1, 0);
    parameterColumn->addWidget(connectionBar_->parityBox(), 1, 1);
    parameterColumn->addWidget(sendControls_->lineEndPanel(), 2, 0, 1, 2);
    parameterColumn->addWidget(sendControls_->testModePanel(), 3, 0, 1, 2);
    parameterColumn->setRowStretch(4, 1);
    auto* consoleRow = new QHBoxLayout();
    consoleRow->addWidget(console_->console(), 1);
    consoleRow->addLayout(parameterColumn);
    rows->addLayout(consoleRow);

    // The byte monitor between its two pairs of scroll buttons.
    rows->addLayout(byteMonitor_->createRow());

    // Never shown: holds the PDF engine's control.
    named(new QWidget(clientArea), u"Panel9"_s)->hide();

    // The tool row for sending programs.
    auto* toolRow = new QHBoxLayout();
    toolRow->addWidget(tools_->firstNumberBox());
    toolRow->addWidget(tools_->addNumbersButton());
    toolRow->addWidget(tools_->removeNumbersButton());
    toolRow->addWidget(transferBar_->sendPanel());
    toolRow->addWidget(transferBar_->progressLabel());
    toolRow->addWidget(transferBar_->commentsBox());
    toolRow->addStretch(1);
    toolRow->addWidget(sendControls_->resetPanel());
    toolRow->addWidget(sendControls_->breakPanel());
    rows->addLayout(toolRow);

    // The program editor takes all extra height.
    rows->addWidget(editorPane_->editor(), 1);
}
