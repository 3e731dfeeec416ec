#include <vessik/mainform.h>

#include <ui/consoletext.h>
#include <ui/framethrottle.h>

#include <core/appinfo.h>
#include <core/basic/keywordcandidates.h>
#include <core/basic/keywordlist.h>
#include <core/basic/wordatcaret.h>
#include <core/device/portentries.h>
#include <core/device/transferdialogue.h>
#include <core/manual/refexcerpt.h>
#include <core/manual/reffile.h>
#include <serial/serialportcomponent.h>
#include <session/portlinks.h>
#include <ui/bytegridview.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/statuslight.h>
#include <ui/statuslightcontroller.h>
#include <vessik/comboitems.h>
#include <vessik/editordialogs.h>
#include <vessik/mainformgraph.h>
#include <vessik/mainformtransferhost.h>
#include <vessik/settingsstore.h>
#include <vessik/viewerlookup.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serial adapters come and go while the program runs; the list is looked at this often.
constexpr int kPortWatchMs = 1000;
// A lost port is looked for this often until it is back.
constexpr int kReconnectMs = 300;

} // namespace

TVessik_MainForm::TVessik_MainForm(const StartOptions& options, QWidget* parent)
    : QMainWindow(parent)
    , options_(options) {
    setObjectName(u"TVessik_MainForm"_s);
    programFolder_ = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                     : options.programFolder;
    settingsPath_ = options.settingsPath.isEmpty() ? SettingsStore::defaultPath(programFolder_)
                                                   : options.settingsPath;
    session_ =
        new DeviceSession(options.linkFactory ? options.linkFactory : defaultLinkFactory(), this);
    session_->setObjectName(u"DeviceSession"_s);
    transferHost_ = std::make_unique<MainFormTransferHost>(*this);
    transfer_ = std::make_unique<TransferDialogue>(*transferHost_, *transferHost_);
    session_->setDialogueUnderWay([this] { return transfer_->mode() != CmdMode::Idle; });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    Timer2->setInterval(15);
    portWatch_ = new QTimer(this);
    portWatch_->setObjectName(u"PortWatch"_s);
    portWatch_->setInterval(kPortWatchMs);
    reconnectTimer_ = new QTimer(this);
    reconnectTimer_->setObjectName(u"ReconnectTimer"_s);
    reconnectTimer_->setInterval(kReconnectMs);

    createControls();
    ApdSLController1 =
        new StatusLightController(&session_->link(), ApdStatusLight1, ApdStatusLight2, this);
    ApdSLController1->setObjectName(u"ApdSLController1"_s);
    createMenus();
    // The window's layout is 701 x 501 below the menu bar.
    resize(701, 501 + menuBar()->sizeHint().height());
    createContextMenus();
    createActions();
    connectHandlers();
    graph_ = new MainFormGraph(*this, *session_, *PopupMenu1, *Memo2);
    FormCreate();
}

TVessik_MainForm::~TVessik_MainForm() {
    FormDestroy();
}

void TVessik_MainForm::connectHandlers() {
    connect(SpeedButton1, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton2Click);
    ComboBox4->installEventFilter(this);
    connect(session_, &DeviceSession::lost, this, &TVessik_MainForm::portConnectionLost);
    connect(session_, &DeviceSession::lineReceived, this, &TVessik_MainForm::appendConsoleLine);
    connect(session_, &DeviceSession::promptSeen, this, &TVessik_MainForm::appendConsoleLine);
    for (const auto signal : {&DeviceSession::lineReceived, &DeviceSession::promptSeen})
        connect(session_, signal, this,
                [this](const QString& line) { transfer_->lineReceived(line); });
    // A module streaming output sends a block a millisecond or more: the console and the grid
    // are redrawn once a frame, and a lone line still shows at once.
    consoleFrame_ = new FrameThrottle([this] { showConsoleLines(); }, this);
    gridFrame_ = new FrameThrottle([this] { StringGrid1->refresh(); }, this);
    connect(session_, &DeviceSession::blockHandled, consoleFrame_, &FrameThrottle::request);
    connect(session_, &DeviceSession::gridChanged, gridFrame_, &FrameThrottle::request);
    connect(session_, &DeviceSession::dialogueReset, this, [this] {
        showDialogueIdle();
        // Lines sent as they are keep their ticks; only the dialogue is over.
        transfer_->dialogueReset();
    });
    connect(SpeedButton4, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton4Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton10Click);
    connect(N39, &QAction::triggered, this, &TVessik_MainForm::N39Click);
    connect(N40, &QAction::triggered, this, &TVessik_MainForm::N40Click);
    connect(session_, &DeviceSession::errorStopped, this, &TVessik_MainForm::errorStop);

    connect(CheckBox2, &QCheckBox::toggled, this, &TVessik_MainForm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TVessik_MainForm::CheckBox2Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TVessik_MainForm::CheckBox4Click);
    connect(ComboBox3, &QComboBox::activated, this, &TVessik_MainForm::ComboBox3Change);
    connect(SpeedButton7, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton7Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton9Click);
    for (QAction* control : controlCharacterItems)
        connect(control, &QAction::triggered, this, &TVessik_MainForm::STX021Click);
    connect(N31, &QAction::triggered, this, &TVessik_MainForm::N31Click);
    connect(ConsoleSave, &QAction::triggered, this, &TVessik_MainForm::ConsoleSaveClick);
    connect(ConsoleLog, &QAction::triggered, this, &TVessik_MainForm::ConsoleLogClick);
    connect(ConsoleFind, &QAction::triggered, this, &TVessik_MainForm::ConsoleFindClick);
    Memo2->installEventFilter(this);

    SynEdit1->installEventFilter(this);
    connect(SynEdit1, &QsciScintillaBase::SCN_UPDATEUI, this, &TVessik_MainForm::SynEdit1Paint);
    connect(SynEdit1, &QsciScintilla::textChanged, this, [this] { textLengthStale_ = true; });
    connect(N51, &QAction::triggered, this, &TVessik_MainForm::N51Click);
    connect(N52, &QAction::triggered, this, &TVessik_MainForm::N52Click);
    connect(CtrlX1, &QAction::triggered, this, &TVessik_MainForm::CtrlX1Click);
    connect(N29, &QAction::triggered, this, &TVessik_MainForm::N29Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton6Click);
    connect(N48, &QAction::triggered, this, &TVessik_MainForm::N48Click);
    connect(N26, &QAction::triggered, this, &TVessik_MainForm::N26Click);
    connect(N28, &QAction::triggered, this, &TVessik_MainForm::N28Click);
    connect(N46, &QAction::triggered, this, &TVessik_MainForm::N46Click);
    connect(N34, &QAction::triggered, this, &TVessik_MainForm::N34Click);
    connect(N35, &QAction::triggered, this, &TVessik_MainForm::N35Click);
    connect(SearchExecute, &QAction::triggered, this, &TVessik_MainForm::N34Click);
    connect(SearchReplaceExecute, &QAction::triggered, this, &TVessik_MainForm::N35Click);
    connect(SearchNextExecute, &QAction::triggered, this,
            &TVessik_MainForm::SearchNextExecuteExecute);
    connect(SearchPrevExecute, &QAction::triggered, this,
            &TVessik_MainForm::SearchPrevExecuteExecute);
    connect(CloseSearhText, &QAction::triggered, this, &TVessik_MainForm::CloseSearhTextExecute);

    connect(StringGrid1, &ByteGridView::drawCell, this, &TVessik_MainForm::StringGrid1DrawCell);
    connect(StringGrid1, &ByteGridView::keyDown, this, &TVessik_MainForm::StringGrid1KeyDown);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu3->popup(StringGrid1->viewport()->mapToGlobal(at));
    });
    connect(N161, &QAction::triggered, this, &TVessik_MainForm::N161Click);
    connect(N101, &QAction::triggered, this, &TVessik_MainForm::N101Click);
    for (QPushButton* left : {SpeedButton11, SpeedButton13}) {
        connect(left, &QPushButton::pressed, this, &TVessik_MainForm::SpeedButton11MouseDown);
        connect(left, &QPushButton::released, this, &TVessik_MainForm::SpeedButton11MouseUp);
    }
    for (QPushButton* right : {SpeedButton12, SpeedButton14}) {
        connect(right, &QPushButton::pressed, this, &TVessik_MainForm::SpeedButton12MouseDown);
        connect(right, &QPushButton::released, this, &TVessik_MainForm::SpeedButton12MouseUp);
    }
    connect(Timer2, &QTimer::timeout, this, &TVessik_MainForm::Timer2Timer);
    connect(Timer1, &QTimer::timeout, this, &TVessik_MainForm::Timer1Timer);

    connect(Memo2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo2->viewport()->mapToGlobal(at)); });
    connect(SynEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(SynEdit1->viewport()->mapToGlobal(at)); });

    connect(N6, &QAction::triggered, this, &TVessik_MainForm::N6Click);
    connect(N7, &QAction::triggered, this, &TVessik_MainForm::N7Click);
    connect(N2, &QAction::triggered, this, &TVessik_MainForm::N2Click);
    connect(N3, &QAction::triggered, this, &TVessik_MainForm::N3Click);
    connect(N4, &QAction::triggered, this, &TVessik_MainForm::N4Click);
    connect(N25, &QAction::triggered, this, &TVessik_MainForm::N25Click);
    connect(Dalvo11, &QAction::triggered, this, &TVessik_MainForm::Dalvo11Click);
    connect(PdfToTxtexe1, &QAction::triggered, this, &TVessik_MainForm::PdfToTxtexe1Click);
    connect(FileOpenExecute, &QAction::triggered, this, &TVessik_MainForm::N2Click);
    connect(FileSaveExecute, &QAction::triggered, this, &TVessik_MainForm::N3Click);
    connect(FileNewExecute, &QAction::triggered, this, &TVessik_MainForm::N7Click);
    for (QAction* recent : recentFileItems)
        connect(recent, &QAction::triggered, this, &TVessik_MainForm::File11Click);
    connect(SynEdit1, &CodeEditor::filesDropped, this, &TVessik_MainForm::SynEdit1DropFiles);
    connect(SynEdit1, &QsciScintillaBase::SCN_DOUBLECLICK, this,
            [this](int, int, int) { SynEdit1DblClick(); });
    connect(N17, &QAction::triggered, this, &TVessik_MainForm::N17Click);
    connect(N18, &QAction::triggered, this, &TVessik_MainForm::N18Click);
    connect(N23, &QAction::triggered, this, &TVessik_MainForm::N23Click);
    connect(N22, &QAction::triggered, this, &TVessik_MainForm::N22Click);
    for (QAction* shape : {N13, N14, N15, N16})
        connect(shape, &QAction::triggered, this, &TVessik_MainForm::N13Click);
    connect(N43, &QAction::triggered, this, &TVessik_MainForm::N43Click);
    connect(N44, &QAction::triggered, this, &TVessik_MainForm::N44Click);
    connect(N54, &QAction::triggered, this, &TVessik_MainForm::N54Click);
    connect(N55, &QAction::triggered, this, &TVessik_MainForm::N55Click);
    connect(N59, &QAction::triggered, this, &TVessik_MainForm::N59Click);
    connect(N60, &QAction::triggered, this, &TVessik_MainForm::N60Click);
    connect(N62, &QAction::triggered, this, &TVessik_MainForm::N62Click);
    connect(N63, &QAction::triggered, this, &TVessik_MainForm::N63Click);
    for (QAction* interval : sendTimerItems)
        connect(interval, &QAction::triggered, this, &TVessik_MainForm::N50msec1Click);
    connect(DevicePaced, &QAction::triggered, this, &TVessik_MainForm::DevicePacedClick);
    connect(VerifyAfterSend, &QAction::triggered, this, &TVessik_MainForm::VerifyAfterSendClick);
    connect(AutoReconnect, &QAction::triggered, this, &TVessik_MainForm::AutoReconnectClick);
    connect(portWatch_, &QTimer::timeout, this, &TVessik_MainForm::watchPorts);
    connect(reconnectTimer_, &QTimer::timeout, this, &TVessik_MainForm::tryReconnect);
    // Queued: a step runs once the receive path is done with the block, never inside its
    // handling.
    connect(
        session_, &DeviceSession::promptEndedBlock, this, [this] { transfer_->promptArrived(); },
        Qt::QueuedConnection);
}

void TVessik_MainForm::FormCreate() {
    // Panel9 waits for the PDF engine's control, which comes with the PDF text extraction.
    SynEdit1->setTabWidth(4);
    SynEdit1->setIndentationsUseTabs(true);
    SynEdit1->clear();
    setWindowTitle(applicationTitle());
    Memo2->clear();
    Label3->clear();
    SpeedButton4->setEnabled(false);
    Edit2->clear();
    portWatch_->start();

    fillPortList();

    const QColor face = palette().color(QPalette::Window);
    ApdStatusLight1->setUnlitColour(face);
    ApdStatusLight2->setUnlitColour(face);
    fileList.clear();

    const SettingsStore store(settingsPath_);
    applySettings(readSettings(store.load(), startDefaults()));

    ComboBox4->setCurrentIndex(indexOfEntry(portEntriesOf(ComboBox4), comNameString));
    loadCommandList();
    // Built now, so the first candidates popup does not pay for it.
    (void)keywordList();
    // The search marks get their colour before the highlighter is made the editor's lexer.
    createHighlighter();
    getRefFileName();
}

void TVessik_MainForm::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    keepUnsavedText();
    endDialogue();
    if (session_->isOpen())
        session_->close(); // an error here is of no interest any more
    const SettingsStore store(settingsPath_);
    QString error;
    if (!store.save(collectSettings(), &error))
        reportSettingsNotSaved(settingsPath_, error);
    if (autoOffItem->isChecked())
        closeViewer(options_.viewerClass);
}

void TVessik_MainForm::closeEvent(QCloseEvent* event) {
    FormDestroy();
    event->accept();
}

void TVessik_MainForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
    if (!event->isAccepted())
        QMainWindow::keyPressEvent(event);
}

void TVessik_MainForm::FormKeyDown(QKeyEvent* event) {
    event->ignore();
    keywordHelpKey(KeywordKeyPlace::MainWindow, event);
}

// Accepts the key when it asks for keyword help, and leaves it alone otherwise.
void TVessik_MainForm::keywordHelpKey(KeywordKeyPlace place, QKeyEvent* event) {
    const std::optional<KeywordHelp> help =
        keywordHelpForKey(place, event->key(), event->modifiers());
    if (!help)
        return;
    showKeywordHelper(*help == KeywordHelp::Viewer);
    event->accept();
}

void TVessik_MainForm::showKeywordHelper(bool viewer, const QString& keyword) {
    QString word = keyword;
    if (word.isEmpty()) {
        int line = 0, index = 0;
        SynEdit1->getCursorPosition(&line, &index);
        const long caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        word = wordAtCaret(SynEdit1->lineText(line), SynEdit1->columnOf(caret, nullptr)).text;
    }
    if (viewer) {
        openViewer(this, options_.viewerClass, programFolder_, lookupKeyword(word), true);
        return;
    }
    showCandidates(word, keyword.isEmpty());
}

// The candidates popup: the chosen entry takes the place of the word at the caret, or of the
// double-clicked selection, as one undo step.
void TVessik_MainForm::showCandidates(const QString& word, bool fromCaret) {
    const KeywordCandidates candidates = keywordCandidates(word);
    if (candidates.entries.isEmpty())
        return;
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    const long caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const CaretWord caretWord =
        wordAtCaret(SynEdit1->lineText(line), SynEdit1->columnOf(caret, nullptr));
    const int x =
        int(SynEdit1->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
    const int y =
        int(SynEdit1->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret));

    KeywordChoice choice;
    choice.candidates = candidates.entries;
    choice.selected = int(candidates.selected);
    choice.scrollToTop = candidates.scrollToSelected;
    choice.caretCell = SynEdit1->viewport()->mapToGlobal(QPoint(x, y));
    choice.excerpt = [this](const QString& entry) {
        return refExcerpt(manualLines(), entry);
    };
    const std::optional<QString> chosen = editorDialogs().chooseKeyword(this, choice);
    if (!chosen)
        return;
    SynEdit1->beginUndoAction();
    if (fromCaret) {
        const long from = SynEdit1->positionOf(line, caretWord.start);
        const long to = SynEdit1->positionOf(line, caretWord.end);
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(from),
                                to);
    }
    SynEdit1->replaceSelectedText(*chosen);
    SynEdit1->endUndoAction();
    SynEdit1->setFocus();
}

// The manual is read once and kept until its file changes, so moving through the candidates
// never waits on the disk.
QStringList TVessik_MainForm::manualLines() {
    const QFileInfo file(RefFileName);
    if (RefFileName.isEmpty() || !file.exists())
        return {};
    const RefFileStamp stamp{RefFileName, file.size(), file.lastModified()};
    if (!manualCache_.holds(stamp)) {
        QFile reading(RefFileName);
        manualCache_.keep(stamp, reading.open(QIODevice::ReadOnly) ? refTextLines(reading.readAll())
                                                                   : QStringList());
    }
    return manualCache_.lines;
}

void TVessik_MainForm::SynEdit1DblClick() {
    const QString selection = SynEdit1->selectedText();
    if (N61->isChecked())
        showKeywordHelper(true, selection);
    else if (!selection.isEmpty() && N58->isChecked())
        showKeywordHelper(false, selection);
}

void TVessik_MainForm::Dalvo11Click() {
    openViewer(this, options_.viewerClass, programFolder_, QString(), false);
}

bool TVessik_MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboBox4 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        ComboBox4KeyDown(key);
        if (key->isAccepted())
            return true;
    }
    if (watched == SynEdit1 && event->type() == QEvent::KeyPress &&
        editorKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == Memo2 && event->type() == QEvent::KeyPress) {
        // What the user types lands after every line that has arrived, never before one still
        // waiting for the next frame.
        consoleFrame_->flush();
        auto* key = static_cast<QKeyEvent*>(event);
        key->ignore();
        Memo2KeyDown(key);
        if (!key->isAccepted())
            Memo2KeyPress(key);
        if (key->isAccepted())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TVessik_MainForm::ComboBox4KeyDown(QKeyEvent* event) {
    event->ignore();
    keywordHelpKey(KeywordKeyPlace::PortList, event);
}

void TVessik_MainForm::Timer1Timer() {
    transfer_->tick();
}

void TVessik_MainForm::endDialogue() {
    transfer_->portClosed();
    Timer1->stop();
}
