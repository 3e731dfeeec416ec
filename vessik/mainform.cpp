#include <vessik/mainform.h>

#include <core/appinfo.h>
#include <core/basic/keywordlist.h>
#include <core/device/transferdialogue.h>
#include <session/connectionkeeper.h>
#include <session/portlinks.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/settingsstore.h>
#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/editorsearch.h>
#include <vessik/filedialogs.h>
#include <vessik/keywordhelper.h>
#include <vessik/mainformgraph.h>
#include <vessik/mainformtransferhost.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>
#include <vessik/sendcontrols.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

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
    keeper_ = new ConnectionKeeper(
        *session_,
        [this] {
            QList<PortEntry> ports;
            listSerialPorts(ports);
            return ports;
        },
        this);
    keeper_->setObjectName(u"ConnectionKeeper"_s);

    createControls();
    createMenus();
    // The window's layout is 701 x 501 below the menu bar.
    resize(701, 501 + menuBar()->sizeHint().height());
    createContextMenus();
    createActions();
    connectHandlers();
    graph_ = new MainFormGraph(*this, *session_, console_->menu(), *Memo2);
    FormCreate();
}

TVessik_MainForm::~TVessik_MainForm() {
    FormDestroy();
}

// Each part makes its controls; they are laid out once all are made. Keys that may ask for
// keyword help go to the keyword helper from wherever they are pressed.
void TVessik_MainForm::createParts() {
    const KeywordKeys keywordKeys = [this](KeywordKeyPlace place, QKeyEvent* event) {
        keywordHelpKey(place, event);
    };
    connectionBar_ = new ConnectionBar(*session_, *keeper_, options_, keywordKeys, this);
    console_ = new ConsolePane(*session_, searchSettings_, *statusPanels_, keywordKeys, this);
    sendControls_ = new SendControls(*session_, *console_, programFolder_, this);
    byteMonitor_ = new ByteMonitorPane(*session_, this);
    editorPane_ = new EditorPane(*statusPanels_, keywordKeys, this);
    keywordHelper_ = new KeywordHelper(*editorPane_->editor(), *statusPanels_, options_.viewerClass,
                                       programFolder_, this);
    files_ = new ProgramFiles(*editorPane_, *console_, this);
    tools_ = new ProgramTools(*editorPane_, *console_, this);
    search_ = new EditorSearch(*editorPane_, *console_, searchSettings_, *statusPanels_, this);

    Memo2 = console_->console();
    consoleText_ = &console_->text();
    consoleFrame_ = console_->frame();
    SynEdit1 = editorPane_->editor();
    Edit1 = tools_->firstNumberBox();
}

void TVessik_MainForm::connectHandlers() {
    connect(connectionBar_, &ConnectionBar::openOrCloseAsked, Edit2, &QLineEdit::clear);
    connect(connectionBar_, &ConnectionBar::portClosed, this, [this] {
        endDialogue();
        showDialogueIdle();
    });
    connect(connectionBar_, &ConnectionBar::portLook, this, &TVessik_MainForm::showPortLook);
    connect(connectionBar_, &ConnectionBar::portLook, sendControls_, &SendControls::showPortLook);
    connect(connectionBar_, &ConnectionBar::note, console_, &ConsolePane::showNote);
    connect(session_, &DeviceSession::dialogueReset, this, [this] {
        showDialogueIdle();
        // Lines sent as they are keep their ticks; only the dialogue is over.
        transfer_->dialogueReset();
    });
    connect(SpeedButton4, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton4Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TVessik_MainForm::SpeedButton10Click);
    connect(editorPane_->sendLineItem(), &QAction::triggered, this, &TVessik_MainForm::N39Click);
    connect(editorPane_->sendSelectionItem(), &QAction::triggered, this,
            &TVessik_MainForm::N40Click);
    connect(Timer1, &QTimer::timeout, this, &TVessik_MainForm::Timer1Timer);
    for (QAction* interval : sendTimerItems_)
        connect(interval, &QAction::triggered, this, &TVessik_MainForm::N50msec1Click);
    connect(devicePacedItem_, &QAction::triggered, this, &TVessik_MainForm::DevicePacedClick);
    connect(verifyItem_, &QAction::triggered, this, &TVessik_MainForm::VerifyAfterSendClick);
    for (const auto signal : {&DeviceSession::lineReceived, &DeviceSession::promptSeen})
        connect(session_, signal, this,
                [this](const QString& line) { transfer_->lineReceived(line); });
    // Queued: a step runs once the receive path is done with the block, never inside its
    // handling.
    connect(
        session_, &DeviceSession::promptEndedBlock, this, [this] { transfer_->promptArrived(); },
        Qt::QueuedConnection);
}

void TVessik_MainForm::FormCreate() {
    // Panel9 waits for the PDF engine's control, which comes with the PDF text extraction.
    editorPane_->prepare();
    setWindowTitle(applicationTitle());
    console_->clearShownText();
    Label3->clear();
    SpeedButton4->setEnabled(false);
    Edit2->clear();
    keeper_->startPortWatch();

    connectionBar_->fillPortList();
    connectionBar_->setUnlitColour(palette().color(QPalette::Window));

    const SettingsStore store(settingsPath_);
    applySettings(readSettings(store.load(), startDefaults()));

    connectionBar_->selectRememberedPort();
    sendControls_->loadCommandList();
    // Built now, so the first candidates popup does not pay for it.
    (void)keywordList();
    // The search marks get their colour before the highlighter is made the editor's lexer.
    editorPane_->createHighlighter();
    keywordHelper_->findManual();
}

void TVessik_MainForm::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    files_->keepUnsavedText();
    endDialogue();
    if (session_->isOpen())
        session_->close(); // an error here is of no interest any more
    const SettingsStore store(settingsPath_);
    QString error;
    if (!store.save(collectSettings(), &error))
        reportSettingsNotSaved(settingsPath_, error);
    keywordHelper_->closeViewerWithWorkbench();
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

void TVessik_MainForm::keywordHelpKey(KeywordKeyPlace place, QKeyEvent* event) {
    keywordHelper_->key(place, event);
}

QString TVessik_MainForm::refFileName() const {
    return keywordHelper_->refFileName();
}

void TVessik_MainForm::N6Click() {
    if (session_->isOpen())
        session_->close();
    close();
}

void TVessik_MainForm::N25Click() {
    fileDialogs().showAbout(this);
}

QStringList TVessik_MainForm::editorLines() const {
    return editorPane_->lines();
}

void TVessik_MainForm::replaceEditorLines(const QStringList& lines) {
    editorPane_->replaceLines(lines);
}

void TVessik_MainForm::loadText(const QStringList& lines) {
    files_->loadText(lines);
}

void TVessik_MainForm::showConsoleNote(const QString& text) {
    console_->showNote(text);
}
