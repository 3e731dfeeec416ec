#include <vessik/mainform.h>

#include <common/settingsstore.h>
#include <core/appinfo.h>
#include <core/basic/keywordlist.h>
#include <core/settings/facelanguage.h>
#include <serial/portdiscovery.h>
#include <session/connectionkeeper.h>
#include <session/portlinks.h>
#include <ui/messageboxes.h>
#include <ui/programtermination.h>
#include <ui/windowcover.h>
#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/editorsearch.h>
#include <vessik/facechoice.h>
#include <vessik/filedialogs.h>
#include <vessik/keywordhelper.h>
#include <vessik/mainformgraph.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>
#include <vessik/sendcontrols.h>
#include <vessik/transferbar.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>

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
    keeper_ = new ConnectionKeeper(
        *session_,
        [this] {
            QList<PortEntry> ports;
            connectionBar_->listSerialPorts(ports);
            return ports;
        },
        this);
    keeper_->setObjectName(u"ConnectionKeeper"_s);
    if (options.listSystemPorts && !options.systemPorts)
        keeper_->setChangeProbe(serialDeviceNames);

    createControls();
    createMenus();
    // The window's layout is 701 x 501 below the menu bar.
    resize(701, 501 + menuBar()->sizeHint().height());
    createContextMenus();
    createActions();
    connectHandlers();
    graph_ = new MainFormGraph(*this, *session_, console_->menu(), *console_->console());
    // A stream of lines redraws the window many times a second; not while it cannot be seen.
    new WindowCover(*this);
    start();
}

TVessik_MainForm::~TVessik_MainForm() {
    shutDown();
}

// Each part makes its controls; they are laid out once all are made. Keys that may ask for
// keyword help go to the keyword helper from wherever they are pressed.
void TVessik_MainForm::createParts() {
    const KeywordKeys keywordKeys = [this](KeywordKeyPlace place, QKeyEvent* event) {
        keywordHelper_->key(place, event);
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
    transferBar_ = new TransferBar(*session_, *editorPane_, *console_, *files_, *tools_, this);
}

void TVessik_MainForm::connectHandlers() {
    connect(connectionBar_, &ConnectionBar::openOrCloseAsked, transferBar_->serialNumberBox(),
            &QLineEdit::clear);
    connect(connectionBar_, &ConnectionBar::portLook, transferBar_, &TransferBar::showPortLook);
    // What the user types next is for the module, not for the port box they typed a path into.
    connect(connectionBar_, &ConnectionBar::opened, console_, &ConsolePane::focus);
    connect(connectionBar_, &ConnectionBar::portLook, sendControls_, &SendControls::showPortLook);
    connect(connectionBar_, &ConnectionBar::note, console_, &ConsolePane::showNote);
    connect(console_, &ConsolePane::programLineAsked, editorPane_, &EditorPane::showProgramLine);
    transferBar_->connectEditorItems();
}

void TVessik_MainForm::start() {
    // Panel9 waits for the PDF engine's control, which comes with the PDF text extraction.
    editorPane_->prepare();
    setWindowTitle(applicationTitle());
    console_->clearShownText();
    transferBar_->prepare();
    keeper_->startPortWatch();

    connectionBar_->fillPortList();
    connectionBar_->setUnlitColour(palette().color(QPalette::Window));

    const SettingsStore store(settingsPath_);
    const ProfileFile profile = store.load(showInABox);
    applySettings(readSettings(profile, startDefaults()));
    faceChoice_->showStoredChoice(
        profile.value(QString::fromLatin1(kFaceSection), QString::fromLatin1(kFaceKey))
            .value_or(QString()));

    connectionBar_->selectStartingPort();
    sendControls_->loadCommandList();
    // Built now, so the first candidates popup does not pay for it.
    (void)keywordList();
    // The search marks get their colour before the highlighter is made the editor's lexer.
    editorPane_->createHighlighter();
    keywordHelper_->findManual();
}

void TVessik_MainForm::shutDown() {
    if (destroyed_)
        return;
    destroyed_ = true;
    files_->programEnds(!endingOnTerminationSignal());
    transferBar_->endDialogue();
    if (session_->isOpen())
        session_->close(); // an error here is of no interest any more
    const SettingsStore store(settingsPath_);
    QString error;
    if (!store.save(collectSettings(), &error))
        showInABox(settingsNotSavedMessage(settingsPath_, error));
    keywordHelper_->closeViewerWithWorkbench();
}

// The desktop's end of the session asks nothing: the unsaved text goes to the recovery folder,
// and the next start says where.
void TVessik_MainForm::closeEvent(QCloseEvent* event) {
    if (!destroyed_ && !endingOnTerminationSignal() && !files_->mayReplaceText()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void TVessik_MainForm::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    keywordHelper_->key(KeywordKeyPlace::MainWindow, event);
    if (!event->isAccepted())
        QMainWindow::keyPressEvent(event);
}

QString TVessik_MainForm::refFileName() const {
    return keywordHelper_->refFileName();
}

void TVessik_MainForm::tellUntoldRecoveries() {
    files_->tellUntoldRecoveries();
}
