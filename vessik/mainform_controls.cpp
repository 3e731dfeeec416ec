#include <vessik/mainform.h>

#include <ui/bytegridview.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/consoletext.h>
#include <ui/consoleview.h>
#include <ui/fonts.h>
#include <ui/named.h>
#include <ui/statuslight.h>
#include <ui/statuspanels.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* button(const QString& name, const QString& caption) {
    return named(new QPushButton(caption), name);
}

ColourPanel* panelAround(const QString& name, QPushButton* filling, int width) {
    auto* panel = named(new ColourPanel(), name);
    panel->addControl(filling);
    panel->setFixedSize(width, 28);
    return panel;
}

QComboBox* lineParameterBox(const QString& name, const QStringList& items, const QString& text) {
    auto* box = named(new QComboBox(), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentText(text);
    return box;
}

void shrinkableToCaption(QPushButton* button) {
    button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
}

} // namespace

void TVessik_MainForm::createControls() {
    setFont(windowFont());
    auto* central = new QWidget(this);
    central->setObjectName(u"ClientArea"_s);
    setCentralWidget(central);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(4, 4, 4, 2);
    rows->setSpacing(3);

    // The connection row: lights, port list, search again, device manager, OPEN.
    ApdStatusLight1 = named(new StatusLight(Qt::red), u"ApdStatusLight1"_s);
    ApdStatusLight2 = named(new StatusLight(Qt::green), u"ApdStatusLight2"_s);
    ComboBox4 = named(new QComboBox(), u"ComboBox4"_s);
    ComboBox4->setToolTip(u"ComPort"_s);
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox4->setMinimumContentsLength(20);
    SpeedButton3 = button(u"SpeedButton3"_s, u"再検出"_s);
    SpeedButton2 = button(u"SpeedButton2"_s, u"デバイスマネージャ"_s);
    SpeedButton1 = button(u"SpeedButton1"_s, u"OPEN"_s);
    Panel1 = panelAround(u"Panel1"_s, SpeedButton1, 96);
    auto* connectionRow = new QHBoxLayout();
    connectionRow->addWidget(ApdStatusLight1);
    connectionRow->addWidget(ApdStatusLight2);
    connectionRow->addWidget(ComboBox4, 1);
    connectionRow->addWidget(SpeedButton3);
    connectionRow->addWidget(SpeedButton2);
    connectionRow->addWidget(Panel1);
    rows->addLayout(connectionRow);

    // The command row: command box, Load LIST, SN>, the serial number.
    ComboBox3 = named(new QComboBox(), u"ComboBox3"_s);
    ComboBox3->setToolTip(u"Command"_s);
    ComboBox3->setMaxVisibleItems(32);
    // A long line in the user's command list widens the list when it opens, never the window.
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox3->setMinimumContentsLength(20);
    SpeedButton10 = button(u"SpeedButton10"_s, u"Load LIST"_s);
    Panel5 = panelAround(u"Panel5"_s, SpeedButton10, 84);
    SpeedButton8 = button(u"SpeedButton8"_s, u"SN>"_s);
    Panel6 = panelAround(u"Panel6"_s, SpeedButton8, 56);
    Edit2 = named(new QLineEdit(), u"Edit2"_s);
    Edit2->setReadOnly(true);
    Edit2->setAlignment(Qt::AlignCenter);
    QFont bold = Edit2->font();
    bold.setBold(true);
    Edit2->setFont(bold);
    Edit2->setFixedWidth(140);
    auto* commandRow = new QHBoxLayout();
    commandRow->addWidget(ComboBox3, 1);
    commandRow->addWidget(Panel5);
    commandRow->addWidget(Panel6);
    commandRow->addWidget(Edit2);
    rows->addLayout(commandRow);

    // The console with the line parameters, line end and test mode at its right edge.
    Memo2 = named(new ConsoleView(), u"Memo2"_s);
    consoleText_ = std::make_unique<ConsoleText>(*Memo2);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The module's output would otherwise pile up in the undo history as well.
    Memo2->setUndoRedoEnabled(false);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The scroll bar moves with every line that arrives; the console and the bar's frame paint
    // their own background so that the window behind them is not redrawn each time.
    Memo2->setAutoFillBackground(true);
    for (QWidget* container : Memo2->findChildren<QWidget*>(u"qt_scrollarea_vcontainer"_s))
        container->setAutoFillBackground(true);
    QFont console = fixedJapaneseFont(10);
    console.setPixelSize(13);
    Memo2->setFont(console);
    QPalette consolePalette = Memo2->palette();
    consolePalette.setColor(QPalette::Base, Qt::black);
    consolePalette.setColor(QPalette::Text, Qt::white);
    Memo2->setPalette(consolePalette);
    Memo2->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo2->setMinimumHeight(100);

    ComboBox2 = lineParameterBox(u"ComboBox2"_s,
                                 {u"300"_s, u"600"_s, u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s,
                                  u"14400"_s, u"19200"_s, u"38400"_s, u"57600"_s, u"115200"_s},
                                 u"115200"_s);
    ComboBox1 = lineParameterBox(u"ComboBox1"_s, {u"7"_s, u"8"_s}, u"8"_s);
    ComboBox5 = lineParameterBox(u"ComboBox5"_s, {u"1"_s, u"2"_s}, u"1"_s);
    ComboBox6 = lineParameterBox(
        u"ComboBox6"_s, {u"Even"_s, u"Mark "_s, u"None"_s, u"Odd"_s, u"Space"_s}, u"None"_s);
    CheckBox2 = named(new QCheckBox(u" CR"_s), u"CheckBox2"_s);
    CheckBox3 = named(new QCheckBox(u" CR+LF"_s), u"CheckBox3"_s);
    CheckBox3->setChecked(true);
    Panel7 = named(new ColourPanel(), u"Panel7"_s);
    Panel7->addControl(CheckBox2);
    Panel7->addControl(CheckBox3);
    CheckBox4 = named(new QCheckBox(u" TEST"_s), u"CheckBox4"_s);
    Panel8 = named(new ColourPanel(), u"Panel8"_s);
    Panel8->addControl(CheckBox4);
    // Baud rate and data bits, then stop bits and parity, then the line end and test mode.
    auto* parameterColumn = new QGridLayout();
    parameterColumn->setSpacing(2);
    parameterColumn->addWidget(ComboBox2, 0, 0);
    parameterColumn->addWidget(ComboBox1, 0, 1);
    parameterColumn->addWidget(ComboBox5, 1, 0);
    parameterColumn->addWidget(ComboBox6, 1, 1);
    parameterColumn->addWidget(Panel7, 2, 0, 1, 2);
    parameterColumn->addWidget(Panel8, 3, 0, 1, 2);
    parameterColumn->setRowStretch(4, 1);
    ComboBox2->setFixedWidth(80);
    ComboBox1->setFixedWidth(64);
    ComboBox5->setFixedWidth(80);
    ComboBox6->setFixedWidth(64);
    auto* consoleRow = new QHBoxLayout();
    consoleRow->addWidget(Memo2, 1);
    consoleRow->addLayout(parameterColumn);
    rows->addLayout(consoleRow);

    // The byte monitor between its two pairs of scroll buttons.
    StringGrid1 = named(new ByteGridView(session_->monitor()), u"StringGrid1"_s);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Redrawn with each line sent; painting its own background spares the window behind it.
    StringGrid1->setAutoFillBackground(true);
    SpeedButton11 = button(u"SpeedButton11"_s, u"<"_s);
    SpeedButton12 = button(u"SpeedButton12"_s, u">"_s);
    SpeedButton13 = button(u"SpeedButton13"_s, u"<"_s);
    SpeedButton14 = button(u"SpeedButton14"_s, u">"_s);
    const int halfGrid = StringGrid1->height() / 2;
    for (QPushButton* b : {SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14}) {
        b->setFixedSize(18, halfGrid);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* leftButtons = new QVBoxLayout();
    leftButtons->setSpacing(0);
    leftButtons->addWidget(SpeedButton11);
    leftButtons->addWidget(SpeedButton12);
    auto* rightButtons = new QVBoxLayout();
    rightButtons->setSpacing(0);
    rightButtons->addWidget(SpeedButton13);
    rightButtons->addWidget(SpeedButton14);
    auto* gridRow = new QHBoxLayout();
    gridRow->setSpacing(1);
    gridRow->addLayout(leftButtons);
    gridRow->addWidget(StringGrid1, 1);
    gridRow->addLayout(rightButtons);
    rows->addLayout(gridRow);

    // Never shown: holds the PDF engine's control.
    Panel9 = named(new QWidget(central), u"Panel9"_s);
    Panel9->hide();

    // The tool row for sending programs.
    Edit1 = named(new QLineEdit(u"100"_s), u"Edit1"_s);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Edit1));
    Edit1->setMaximumWidth(56);
    Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(u"00000"_s) + 12);
    SpeedButton5 = button(u"SpeedButton5"_s, u"行番号追加"_s);
    SpeedButton6 = button(u"SpeedButton6"_s, u"行番号削除"_s);
    SpeedButton4 = button(u"SpeedButton4"_s, u"送信"_s);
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
    SpeedButton9 = button(u"SpeedButton9"_s, u"RESET"_s);
    Panel4 = panelAround(u"Panel4"_s, SpeedButton9, 72);
    SpeedButton7 = button(u"SpeedButton7"_s, u"BREAK"_s);
    Panel3 = panelAround(u"Panel3"_s, SpeedButton7, 72);
    // The window may be made narrower than designed (the window arrangement gives it half a
    // screen): the number box then narrows to five digits, and the buttons before the progress
    // give up their margins down to their captions.
    for (QPushButton* narrowing : {SpeedButton5, SpeedButton6, SpeedButton4})
        shrinkableToCaption(narrowing);
    Panel2->setWidthRange(72, 96);
    auto* toolRow = new QHBoxLayout();
    toolRow->addWidget(Edit1);
    toolRow->addWidget(SpeedButton5);
    toolRow->addWidget(SpeedButton6);
    toolRow->addWidget(Panel2);
    toolRow->addWidget(Label3);
    toolRow->addWidget(CheckBox1);
    toolRow->addStretch(1);
    toolRow->addWidget(Panel4);
    toolRow->addWidget(Panel3);
    rows->addLayout(toolRow);

    // The program editor takes all extra height.
    SynEdit1 = named(new CodeEditor(), u"SynEdit1"_s);
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    rows->addWidget(SynEdit1, 1);

    StatusBar1 = named(new QStatusBar(this), u"StatusBar1"_s);
    setStatusBar(StatusBar1);
    statusPanels = new StatusPanels({200, 100, 150, 250, 200}, StatusBar1);
    StatusBar1->addWidget(statusPanels, 1);
}
