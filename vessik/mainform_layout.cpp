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
#include <vessik/windowcontrols.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    statusBar_ = named(new QStatusBar(this), u"StatusBar1"_s);
    setStatusBar(statusBar_);
    statusPanels_ = new StatusPanels({200, 100, 150, 250, 200}, statusBar_);
    statusBar_->addWidget(statusPanels_, 1);
    createParts();
    createTransferBar();
    layOutControls(central);
}

void TVessik_MainForm::createTransferBar() {
    SpeedButton10 = namedButton(u"SpeedButton10"_s, u"Load LIST"_s);
    Panel5 = panelAround(u"Panel5"_s, SpeedButton10, 84);
    SpeedButton8 = namedButton(u"SpeedButton8"_s, u"SN>"_s);
    Panel6 = panelAround(u"Panel6"_s, SpeedButton8, 56);
    Edit2 = named(new QLineEdit(), u"Edit2"_s);
    Edit2->setReadOnly(true);
    Edit2->setAlignment(Qt::AlignCenter);
    QFont bold = Edit2->font();
    bold.setBold(true);
    Edit2->setFont(bold);
    Edit2->setFixedWidth(140);

    SpeedButton4 = namedButton(u"SpeedButton4"_s, u"送信"_s);
    Panel2 = panelAround(u"Panel2"_s, SpeedButton4, 96);
    Label3 = named(new QLabel(), u"Label3"_s);
    // A fixed size: the progress changes on every line sent, and a label that may grow would lay
    // out the whole window each time. Wide enough for the longest programs.
    Label3->setFixedSize(Label3->fontMetrics().horizontalAdvance(u"9999 / 9999"_s) + 4,
                         Label3->sizeHint().height());
    // Painting its own background, the label's new text costs only its own paint, not the
    // window's behind it, once per line sent.
    Label3->setAutoFillBackground(true);
    CheckBox1 = named(new QCheckBox(u"コメントを送信しない"_s), u"CheckBox1"_s);
    // The window may be made narrower than designed (the window arrangement gives it half a
    // screen): the number box then narrows to five digits, and the buttons before the progress
    // give up their margins down to their captions.
    shrinkableToCaption(SpeedButton4);
    Panel2->setWidthRange(72, 96);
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
    commandRow->addWidget(Panel5);
    commandRow->addWidget(Panel6);
    commandRow->addWidget(Edit2);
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
    toolRow->addWidget(Panel2);
    toolRow->addWidget(Label3);
    toolRow->addWidget(CheckBox1);
    toolRow->addStretch(1);
    toolRow->addWidget(sendControls_->resetPanel());
    toolRow->addWidget(sendControls_->breakPanel());
    rows->addLayout(toolRow);

    // The program editor takes all extra height.
    rows->addWidget(editorPane_->editor(), 1);
}
