#include <vessik/transferbar.h>

#include <core/device/sendtimer.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <session/sessiondialogue.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/menuitems.h>
#include <vessik/programfiles.h>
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
    , files_(files)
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
    host_ =
        std::make_unique<TransferBarHost>(editor_, files, tools, console_, *window_, *CheckBox1);
    link_ = new SessionDialogue(session_, *host_, *this, this);
    Timer1 = &link_->timer();

    connect(SpeedButton4, &QPushButton::clicked, this, &TransferBar::sendOrAbort);
    connect(SpeedButton8, &QPushButton::clicked, this, &TransferBar::askSerialNumber);
    connect(SpeedButton10, &QPushButton::clicked, this, &TransferBar::askListing);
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
    utf8Item_ = menuItem(sending, u"StringsInUtf8"_s, tr("文字列を UTF-8 で送る"));
    utf8Item_->setCheckable(true);
    connect(utf8Item_, &QAction::triggered, this, &TransferBar::utf8Changed);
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

void TransferBar::sendOrAbort() {
    if (dialogue().running())
        dialogue().abort();
    else
        dialogue().send();
}

void TransferBar::askSerialNumber() {
    dialogue().askSerialNumber();
}

void TransferBar::askListing() {
    dialogue().askListing();
}

void TransferBar::sendCaretLine() {
    const CodeEditor* editor = editor_.editor();
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    dialogue().sendLineAsItIs(editor->lineText(line));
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
    dialogue().sendLinesAsTheyAre(lines);
}

void TransferBar::chooseSendTimer(const QAction& interval) {
    sendTimerItem_->setText(sendTimerCaptionChosen(interval.text()));
    link_->setTiming(interval.data().toInt(), devicePacedItem_->isChecked());
}

void TransferBar::devicePacedChanged() {
    link_->setTiming(Timer1->interval(), devicePacedItem_->isChecked());
}

void TransferBar::verifyChanged() {
    dialogue().setVerifyAfterSend(verifyItem_->isChecked());
}

void TransferBar::utf8Changed() {
    dialogue().setAllInUtf8(utf8Item_->isChecked());
}

void TransferBar::showIdle() {
    SpeedButton4->setText(kSendCaption);
    Panel2->setColour(QColor(Qt::green));
    Label3->clear();
}

TransferDialogue& TransferBar::dialogue() const {
    return link_->dialogue();
}

void TransferBar::endDialogue() {
    link_->stop();
}

void TransferBar::showPortLook(bool open) {
    const QColor none;
    SpeedButton4->setEnabled(open);
    Panel2->setColour(open ? QColor(Qt::green) : none);
    Panel5->setColour(open ? QColor(Qt::green) : none);
    Panel6->setColour(open ? QColor(Qt::green) : none);
}

void TransferBar::applySettings(const VessikSettings& s) {
    sendTimerItem_->setText(sendTimerCaptionAtStart(s.interval));
    devicePacedItem_->setChecked(s.devicePaced);
    link_->setTiming(s.interval, s.devicePaced);
    verifyItem_->setChecked(s.verifyAfterSend);
    verifyChanged();
    utf8Item_->setChecked(s.stringsInUtf8);
    utf8Changed();
    CheckBox1->setChecked(s.leaveCommentsOut);
}

void TransferBar::collectSettings(VessikSettings& s) const {
    s.interval = Timer1->interval();
    s.devicePaced = devicePacedItem_->isChecked();
    s.verifyAfterSend = verifyItem_->isChecked();
    s.stringsInUtf8 = utf8Item_->isChecked();
    s.leaveCommentsOut = CheckBox1->isChecked();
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

void TransferBar::notice(const QString& text) {
    console_.showNote(text);
}

// A box the window does not wait in: the dialogue waits in its question meanwhile, and the lines
// the module sends go on arriving.
void TransferBar::question(const TransferAsk& ask) {
    const MessageBoxes::Buttons buttons = transferQuestionOffersCancel(ask.question)
                                              ? MessageBoxes::Buttons::YesNoCancel
                                              : MessageBoxes::Buttons::YesNo;
    const bool replacesText = ask.question == TransferQuestion::LoadListing;
    messageBoxes().askWithoutWaiting(window_, transferQuestionText(ask), buttons,
                                     [this, replacesText](MessageBoxes::Answer answer) {
                                         // A listing replaces the editor's text: text that differs
                                         // from its file is asked about first, and キャンセル there
                                         // loads nothing.
                                         if (replacesText && answer == MessageBoxes::Answer::Yes) {
                                             files_.askToReplaceText([this](bool mayReplace) {
                                                 answerDialogue(mayReplace
                                                                    ? MessageBoxes::Answer::Yes
                                                                    : MessageBoxes::Answer::No);
                                             });
                                             return;
                                         }
                                         answerDialogue(answer);
                                     });
}

void TransferBar::answerDialogue(MessageBoxes::Answer answer) {
    switch (answer) {
    case MessageBoxes::Answer::Yes:
        dialogue().answer(TransferAnswer::Yes);
        break;
    case MessageBoxes::Answer::No:
        dialogue().answer(TransferAnswer::No);
        break;
    default:
        dialogue().answer(TransferAnswer::Cancel);
        break;
    }
}

void TransferBar::finished(const TransferOutcome& outcome) {
    // An error report leaves the bar idle whatever it showed.
    if (outcome.kind == TransferOutcomeKind::ModuleError)
        showIdle();
    // The module's error report shows its box only while the console's option wants it.
    const bool boxWanted =
        outcome.kind != TransferOutcomeKind::ModuleError || console_.errorBoxesWanted();
    if (const std::optional<QString> message = transferOutcomeMessage(outcome);
        message && boxWanted) {
        // The module's error line is on the console before the box shows.
        console_.showLines();
        messageBoxes().showMessageWithoutWaiting(window_, *message);
    }
    // The user lands on the first fault the checks found, to mend it.
    if (outcome.kind == TransferOutcomeKind::ChecksRefused)
        editor_.editor()->setFocus();
}
