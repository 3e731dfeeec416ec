#include <vessik/consolepane.h>

#include <core/console/arrivalstamp.h>
#include <core/console/consolelines.h>
#include <core/console/consolelinks.h>
#include <core/console/consolelog.h>
#include <core/console/consoletexts.h>
#include <core/device/controltokens.h>
#include <core/files/fileproblem.h>
#include <core/search/searchreplace.h>
#include <core/search/searchsettings.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <ui/consolesearchtarget.h>
#include <ui/consolespill.h>
#include <ui/consoletext.h>
#include <ui/consoleview.h>
#include <ui/fonts.h>
#include <ui/framethrottle.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <ui/programfileio.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>
#include <vessik/filedialogs.h>
#include <vessik/keyhandlers.h>
#include <vessik/menuitems.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

ConsolePane::ConsolePane(DeviceSession& session, SearchSettings& searchSettings,
                         StatusPanels& statusPanels, KeywordKeys keywordKeys, QWidget* window)
    : QObject(window)
    , session_(session)
    , searchSettings_(searchSettings)
    , statusPanels_(statusPanels)
    , keywordKeys_(std::move(keywordKeys))
    , window_(window) {
    setObjectName(u"ConsolePane"_s);
    Memo2 = named(new ConsoleView(), u"Memo2"_s);
    // Session files a crashed window left behind go once they are old.
    ConsoleSpill::removeLeftFiles(ConsoleSpill::defaultFolder());
    text_ = std::make_unique<ConsoleText>(*Memo2);
    text_->onSpillStopped([this](const QString& reason) {
        // Said once; the console goes on, only the oldest lines are no longer kept.
        showNote(ConsoleTexts::kSpillStopped.text().arg(reason));
    });
    connect(Memo2, &ConsoleView::caretMoved, this, [this] { spilledHit_.reset(); });
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The scroll bar moves with every line that arrives; the console and the bar's frame paint
    // their own background so that the window behind them is not redrawn each time.
    Memo2->setAutoFillBackground(true);
    for (QWidget* container : Memo2->findChildren<QWidget*>(u"qt_scrollarea_vcontainer"_s))
        container->setAutoFillBackground(true);
    QFont font = fixedJapaneseFont(10);
    font.setPixelSize(13);
    Memo2->setFont(font);
    QPalette colours = Memo2->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    Memo2->setPalette(colours);
    Memo2->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo2->setMinimumHeight(100);

    connect(&session_, &DeviceSession::lineReceived, this, &ConsolePane::appendLine);
    connect(&session_, &DeviceSession::promptSeen, this, &ConsolePane::appendLine);
    // A module streaming output sends a block a millisecond or more: the console is redrawn
    // once a frame, and a lone line still shows at once.
    frame_ = new FrameThrottle([this] { showLines(); }, this, FrameThrottle::kStreamFrameMs);
    connect(&session_, &DeviceSession::blockHandled, frame_, &FrameThrottle::request);
    Memo2->installEventFilter(this);
}

ConsolePane::~ConsolePane() = default;

void ConsolePane::createMenu() {
    PopupMenu1 = new QMenu(window_);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // For the line under the click, when it names a program line.
    goToLineItem_ = menuItem(PopupMenu1, u"ConsoleGoToLine"_s, tr("エディターの該当行へ"));
    PopupMenu1->addSeparator();
    QAction* clearItem = menuItem(PopupMenu1, u"N31"_s, tr("クリア"));
    // The console keeps what it shows: saved, logged as it arrives, searched.
    QAction* saveItem = menuItem(PopupMenu1, u"ConsoleSave"_s, tr("コンソールの内容を保存..."));
    logItem_ = menuItem(PopupMenu1, u"ConsoleLog"_s, kStartLogCaption);
    QAction* findItem = menuItem(PopupMenu1, u"ConsoleFind"_s, tr("コンソールを検索..."));
    QAction* heldLinesItem =
        menuItem(PopupMenu1, u"ConsoleHeldLines"_s, ConsoleTexts::kHeldLinesItem);
    PopupMenu1->addSeparator();
    QAction *errorBoxesOn = nullptr, *errorBoxesOff = nullptr;
    N42 = onOffOption(PopupMenu1, u"N42"_s, tr("エラーメッセージを表示"), &errorBoxesOn, u"N43"_s,
                      tr("する"), &errorBoxesOff, u"N44"_s, tr("しない"));
    N42->setChecked(true);
    PopupMenu1->addSeparator();
    const QList<std::pair<QString, QString>> controls = {
        {u"STX021"_s, u"STX <$02>"_s},
        {u"STX022"_s, u"ETX <$03>"_s},
        {u"EOT041"_s, u"EOT <$04>"_s},
        {u"EOT042"_s, u"ENQ <$05>"_s},
        {u"ACK061"_s, u"ACK <$06>"_s},
        {u"ACK062"_s, u"NAK <$15>"_s},
        {u"N36"_s, u"CR <$0D>"_s},
        {u"LF0A1"_s, u"LF <$0A>"_s},
        {u"CRLF0D0A1"_s, u"CRLF <$0D><$0A>"_s},
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (i == 6 || i == 8)
            PopupMenu1->addSeparator();
        QAction* control = menuItem(PopupMenu1, controls[i].first, controls[i].second);
        connect(control, &QAction::triggered, this,
                [this, control] { insertControl(control->text()); });
    }

    connect(clearItem, &QAction::triggered, this, &ConsolePane::clear);
    connect(saveItem, &QAction::triggered, this, &ConsolePane::save);
    connect(logItem_, &QAction::triggered, this, &ConsolePane::toggleLog);
    connect(findItem, &QAction::triggered, this, &ConsolePane::find);
    connect(heldLinesItem, &QAction::triggered, this, &ConsolePane::askHeldLines);
    connect(errorBoxesOn, &QAction::triggered, this, [this] { showErrorBoxes(true); });
    connect(errorBoxesOff, &QAction::triggered, this, [this] { showErrorBoxes(false); });
    connect(goToLineItem_, &QAction::triggered, this,
            [this] { goToNamedLine(goToLineItem_->data().toLongLong()); });
    connect(Memo2, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const qsizetype line = Memo2->lineUnder(at);
        goToLineItem_->setData(line);
        goToLineItem_->setEnabled(programLineNamedBy(Memo2->lineText(line)).has_value());
        PopupMenu1->popup(Memo2->viewport()->mapToGlobal(at));
    });
    connect(Memo2, &ConsoleView::lineDoubleClicked, this, &ConsolePane::goToNamedLine);
}

// Nothing can look at the console between two lines of one block, so a block's lines are laid
// out together: a flood costs one layout per block instead of one per line.
void ConsolePane::appendLine(const QString& line) {
    text_->append(line);
    if (log_.isLogging() && !log_.write(line)) {
        logItem_->setText(kStartLogCaption);
        messageBoxes().showMessage(
            fileProblemMessage(FileProblemTexts::kLogNotWritten, log_.path(), log_.errorText()));
    }
}

void ConsolePane::showNote(const QString& text) {
    appendLine(text);
    showLines();
}

void ConsolePane::showLines() {
    text_->show();
}

void ConsolePane::clearShownText() {
    Memo2->clear();
}

void ConsolePane::focus() {
    Memo2->setFocus();
}

bool ConsolePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo2 && event->type() == QEvent::KeyPress) {
        // What the user types lands after every line that has arrived, never before one still
        // waiting for the next frame.
        frame_->flush();
        if (passKeyThroughHandlers(
                static_cast<QKeyEvent*>(event), [this](QKeyEvent* key) { keyDown(key); },
                [this](QKeyEvent* key) { keyPress(key); }))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void ConsolePane::keyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    event->accept();
    const QString line = Memo2->lineText(Memo2->caret().line);
    if (session_.testMode()) {
        text_->keepCaretLine();
    } else {
        // The module echoes what it receives, so the typed line would show twice.
        text_->removeCaretLine();
    }
    if (const std::optional<QString> toSend = session_.prepareTypedLine(line)) {
        // What arrived meanwhile is shown before the line goes out.
        session_.settleWaiting();
        session_.sendString(*toSend);
    }
}

void ConsolePane::keyDown(QKeyEvent* event) {
    // Both keys work on the word at the editor's caret, not on the console's text.
    keywordKeys_(KeywordKeyPlace::Console, event);
}

void ConsolePane::clear() {
    text_->clear();
    session_.resetGrid();
    session_.clearReceived();
    spilledHit_.reset();
}

// Every line of the session: those in the session file, then the box's text as it stands, lines
// still waiting for the next frame included.
void ConsolePane::save() {
    frame_->flush();
    const std::optional<QString> path = fileDialogs().saveConsoleText(
        window_, consoleFileName(QDateTime::currentDateTime(), u"txt"_s));
    if (!path || !mayOverwrite(window_, *path))
        return;
    const QByteArray text = consoleFileText(Memo2->toPlainText());
    writeFileWhole(*path, [&](QIODevice& file) {
        return text_->spill().copyTextTo(file) && file.write(text) >= 0;
    });
}

void ConsolePane::toggleLog() {
    if (log_.isLogging()) {
        log_.stop();
        logItem_->setText(kStartLogCaption);
        return;
    }
    const std::optional<QString> path = fileDialogs().chooseConsoleLog(
        window_, consoleFileName(QDateTime::currentDateTime(), u"log"_s));
    if (!path)
        return;
    // An existing log is continued, never cut: a field test may span several sessions.
    if (!log_.start(*path)) {
        messageBoxes().showMessage(
            fileProblemMessage(FileProblemTexts::kLogNotOpened, *path, log_.errorText()));
        return;
    }
    logItem_->setText(kStopLogCaption);
}

void ConsolePane::find() {
    Memo2->setFocus();
    statusPanels_.panel(2)->clear();
    if (!editorDialogs().askSearch(window_, searchSettings_, false))
        return;
    if (!searchSettings_.searchText.isEmpty())
        search(searchSettings_.searchBackwards);
}

// The search dialog's engines on the console: from its caret, never replacing.
void ConsolePane::search(bool backwards) {
    frame_->flush();
    statusPanels_.panel(2)->clear();
    ConsoleSearchTarget target(*Memo2, *text_, spilledHit_);
    SearchRun run;
    run.searchText = searchSettings_.searchText;
    run.backwards = backwards;
    run.caret = target.caret();
    run.selectionStart = target.selectionStart();
    run.selectionEnd = target.selectionEnd();
    SearchEngine& engine = searchSettings_.useRegex ? static_cast<SearchEngine&>(regexSearch_)
                                                    : static_cast<SearchEngine&>(plainSearch_);
    engine.setOptions({searchSettings_.matchCase, searchSettings_.wholeWord});
    engine.setPattern(searchSettings_.searchText);
    if (searchReplace(target, engine, run, [](TextPosition) { return ReplaceAnswer::Skip; }) > 0) {
        // Found in the session file: the box cannot show it, so the status bar tells where it
        // lies, and the next search goes on from it.
        spilledHit_ = target.foundBefore();
        if (spilledHit_) {
            const SpillLine found = text_->spill().line(spilledHit_->from.line);
            statusPanels_.panel(2)->setText(ConsoleTexts::kFoundBefore.text().arg(
                found.time == ConsoleLines::kNoTime
                    ? u"-"_s
                    : QString::fromLatin1(localClockText(found.time)),
                found.text));
        }
        return;
    }
    QApplication::beep();
    statusPanels_.panel(2)->setText(u"Text not found"_s);
}

void ConsolePane::insertControl(const QString& item) {
    const QString token = controlItemToken(item);
    const ConsolePlace caret = Memo2->caret();
    const QString old = Memo2->lineText(caret.line);
    const QString line = insertToken(old, int(caret.column), token);
    Memo2->select({caret.line, 0}, {caret.line, old.size()});
    Memo2->insertPlainText(line);
    Memo2->setCaret({caret.line, caret.column + token.size()});
}

void ConsolePane::showErrorBoxes(bool on) {
    N42->setChecked(on);
}

void ConsolePane::goToNamedLine(qsizetype heldLine) {
    if (const std::optional<qint64> number = programLineNamedBy(Memo2->lineText(heldLine)))
        Q_EMIT programLineAsked(*number);
}

bool ConsolePane::errorBoxesWanted() const {
    return N42->isChecked();
}

void ConsolePane::askHeldLines() {
    if (const std::optional<int> lines =
            editorDialogs().askHeldLines(window_, text_->heldLines(), ConsoleText::kFewestHeldLines,
                                         ConsoleText::kMostHeldLines))
        setHeldLines(*lines);
}

void ConsolePane::setHeldLines(int lines) {
    frame_->flush();
    text_->setHeldLines(lines);
}

void ConsolePane::applySettings(const VessikSettings& s) {
    N42->setChecked(s.errorMessage);
    setHeldLines(s.consoleLines);
}

void ConsolePane::collectSettings(VessikSettings& s) const {
    s.errorMessage = N42->isChecked();
    s.consoleLines = text_->heldLines();
}
