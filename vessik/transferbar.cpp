#include <vessik/transferbar.h>

#include <core/device/sendtimer.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/menuitems.h>
#include <vessik/transferbarhost.h>
#include <vessik/windowcontrols.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

TransferBar::TransferBar(DeviceSession& session, EditorPane& editor, ConsolePane& console,
                         ProgramFiles& files, ProgramTools& tools, QWidget* window)
    : QObject(window)
    , session_(session)
    , editor_(editor)
    , console_(console)
    , window_(window) {
    setObjectName(u"TransferBar"_s);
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

    SpeedButton4 = namedButton(u"SpeedButton4"_s, TransferTexts::kSendCaption);
    Panel2 = panelAround(u"Panel2"_s, SpeedButton4, 96);
    Label3 = named(new QLabel(), u"Label3"_s);
    // A fixed size: the progress changes on every line sent, and a label that may grow would lay
    // out the whole window each time. Wide enough for the longest programs.
    Label3->setFixedSize(Label3->fontMetrics().horizontalAdvance(u"9999 / 9999"_s) + 4,
                         Label3->sizeHint().height());
    // Painting its own background, the label's new text costs only its own paint, not the
    // window's behind it, once per line sent.
    Label3->setAutoFillBackground(true);
    CheckBox1 = named(new QCheckBox(tr("コメントを送信しない")), u"CheckBox1"_s);
    // The window may be made narrower than designed (the window arrangement gives it half a
    // screen): the number box then narrows to five digits, and the buttons before the progress
    // give up their margins down to their captions.
    shrinkableToCaption(SpeedButton4);
    Panel2->setWidthRange(72, 96);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);

    host_ = std::make_unique<TransferBarHost>(session_, editor_, files, tools, console_, *window_,
                                              *Timer1, *CheckBox1);
    dialogue_ = std::make_unique<TransferDialogue>(*host_, *this);
    session_.setDialogueUnderWay([this] { return dialogue_->mode() != CmdMode::Idle; });

    connect(SpeedButton4, &QPushButton::clicked, this, &TransferBar::sendOrAbort);
    connect(SpeedButton8, &QPushButton::clicked, this, &TransferBar::askSerialNumber);
    connect(SpeedButton10, &QPushButton::clicked, this, &TransferBar::askListing);
    connect(Timer1, &QTimer::timeout, this, &TransferBar::tick);
    connect(&session_, &DeviceSession::dialogueReset, this, [this] {
        showIdle();
        // Lines sent as they are keep their ticks; only the dialogue is over.
        dialogue_->dialogueReset();
    });
    for (const auto signal : {&DeviceSession::lineReceived, &DeviceSession::promptSeen})
        connect(&session_, signal, this,
                [this](const QString& line) { dialogue_->lineReceived(line); });
    // Queued: a step runs once the receive path is done with the block, never inside its
    // handling.
    connect(
        &session_, &DeviceSession::promptEndedBlock, this, [this] { dialogue_->promptArrived(); },
        Qt::QueuedConnection);
}

TransferBar::~TransferBar() = default;

void TransferBar::addMenuItems(QMenu* sending) {
    QMenu* timer = submenu(sending, u"SendTimer"_s, tr("送信タイマー"));
    sendTimerItem_ = timer->menuAction();
    for (const int ms : {50, 100, 200, 300, 400, 500}) {
        QAction* interval = menuItem(timer, u"N%1msec1"_s.arg(ms), u"%1 msec"_s.arg(ms));
        interval->setData(ms);
        connect(interval, &QAction::triggered, this,
                [this, interval] { chooseSendTimer(*interval); });
    }
    timer->addSeparator();
    // Beside the fixed ticks: the module's own prompt paces the lines, the tick only watches.
    devicePacedItem_ = menuItem(timer, u"DevicePaced"_s, tr("本体の応答で次の行を送信"));
    devicePacedItem_->setCheckable(true);
    verifyItem_ = menuItem(sending, u"VerifyAfterSend"_s, tr("送信後に照合"));
    verifyItem_->setCheckable(true);
    connect(devicePacedItem_, &QAction::triggered, this, &TransferBar::devicePacedChanged);
    connect(verifyItem_, &QAction::triggered, this, &TransferBar::verifyChanged);
}

void TransferBar::connectEditorItems() {
    connect(editor_.sendLineItem(), &QAction::triggered, this, &TransferBar::sendCaretLine);
    connect(editor_.sendSelectionItem(), &QAction::triggered, this,
            &TransferBar::sendSelectedLines);
}

void TransferBar::prepare() {
    Label3->clear();
    SpeedButton4->setEnabled(false);
    Edit2->clear();
}

void TransferBar::tick() {
    dialogue_->tick();
}

void TransferBar::sendOrAbort() {
    if (dialogue_->running())
        dialogue_->abort();
    else
        dialogue_->send();
}

void TransferBar::askSerialNumber() {
    dialogue_->askSerialNumber();
}

void TransferBar::askListing() {
    dialogue_->askListing();
}

void TransferBar::sendCaretLine() {
    const CodeEditor* editor = editor_.editor();
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    dialogue_->sendLineAsItIs(editor->lineText(line));
}

// The selected lines go out one per tick, so the window answers while a long selection is sent.
void TransferBar::sendSelectedLines() {
    const CodeEditor* editor = editor_.editor();
    int first = 0, index = 0, last = 0;
    editor->getCursorPosition(&first, &index);
    last = first;
    if (editor->hasSelectedText()) {
        int lastIndex = 0;
        editor->getSelection(&first, &index, &last, &lastIndex);
    }
    QStringList lines;
    for (int line = first; line <= last; ++line)
        lines << editor->lineText(line);
    dialogue_->sendLinesAsTheyAre(lines);
}

void TransferBar::chooseSendTimer(const QAction& interval) {
    sendTimerItem_->setText(sendTimerCaptionChosen(interval.text()));
    Timer1->setInterval(interval.data().toInt());
    devicePacedChanged();
}

// Also follows a new interval: the grace for a silent module is counted in ticks.
void TransferBar::devicePacedChanged() {
    dialogue_->setDevicePaced(devicePacedItem_->isChecked(), Timer1->interval());
}

void TransferBar::verifyChanged() {
    dialogue_->setVerifyAfterSend(verifyItem_->isChecked());
}

void TransferBar::portClosed() {
    endDialogue();
    showIdle();
}

void TransferBar::endDialogue() {
    dialogue_->portClosed();
    Timer1->stop();
}

// Whatever was running is over.
void TransferBar::showIdle() {
    // The error line is on the console before anything else can run.
    console_.showLines();
    Timer1->stop();
    SpeedButton4->setText(kSendCaption);
    Panel2->setColour(QColor(Qt::green));
    Label3->clear();
}

void TransferBar::showPortLook(bool open) {
    const QColor none;
    SpeedButton4->setEnabled(open);
    Panel2->setColour(open ? QColor(Qt::green) : none);
    Panel5->setColour(open ? QColor(Qt::green) : none);
    Panel6->setColour(open ? QColor(Qt::green) : none);
}

void TransferBar::applySettings(const VessikSettings& s) {
    Timer1->setInterval(s.interval);
    sendTimerItem_->setText(sendTimerCaptionAtStart(s.interval));
    devicePacedItem_->setChecked(s.devicePaced);
    devicePacedChanged();
    verifyItem_->setChecked(s.verifyAfterSend);
    verifyChanged();
    CheckBox1->setChecked(s.cmtCheck);
}

void TransferBar::collectSettings(VessikSettings& s) const {
    s.interval = Timer1->interval();
    s.devicePaced = devicePacedItem_->isChecked();
    s.verifyAfterSend = verifyItem_->isChecked();
    s.cmtCheck = CheckBox1->isChecked();
}

// The console has the focus while the lines go out, so a key typed meanwhile is not typed into
// the program being sent.
void TransferBar::phaseChanged(TransferPhase phase) {
    SpeedButton4->setText(phase == TransferPhase::Sending ? kAbortCaption : kSendCaption);
    Panel2->setColour(phase == TransferPhase::Idle ? QColor(Qt::green) : QColor(Qt::cyan));
    if (phase == TransferPhase::Idle)
        Label3->clear();
    if (phase == TransferPhase::Sending)
        console_.focus();
}

void TransferBar::progress(int lineIndex, int lineCount) {
    Label3->setText(transferProgress(lineIndex, lineCount));
}

void TransferBar::serialNumber(const QString& number) {
    Edit2->setText(number);
}

TransferAnswer TransferBar::question(TransferQuestion question,
                                     const QList<ProgramFinding>& findings) {
    const MessageBoxes::Buttons buttons = transferQuestionOffersCancel(question)
                                              ? MessageBoxes::Buttons::YesNoCancel
                                              : MessageBoxes::Buttons::YesNo;
    switch (messageBoxes().ask(window_, transferQuestionText(question, findings), buttons)) {
    case MessageBoxes::Answer::Yes:
        return TransferAnswer::Yes;
    case MessageBoxes::Answer::No:
        return TransferAnswer::No;
    default:
        return TransferAnswer::Cancel;
    }
}

void TransferBar::finished(const TransferOutcome& outcome) {
    if (const std::optional<QString> message = transferOutcomeMessage(outcome)) {
        // The module's error line is on the console before the box shows.
        console_.showLines();
        messageBoxes().showMessage(*message);
    }
    // The user lands on the first fault the checks found, to mend it.
    if (outcome.kind == TransferOutcomeKind::ChecksRefused)
        editor_.editor()->setFocus();
}
