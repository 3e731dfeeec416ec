/*
 * Port list, line parameter boxes, open/close button and status lights, connected to a
 * ConnectionKeeper that opens, closes and reconnects the port. Opening resolves the port box's
 * text to a port name, has evaluateOpen check the parameters, asks the keeper to open, and records
 * the entry's label in comName_. The keeper's lineLost, reopened and portsChanged signals update
 * the look and the list. applySettings restores the boxes and collectSettings reads them back;
 * both use the auto-reconnect item that addMenuItems creates, so addMenuItems has to have run
 * first.
 */
#include <vessik/connectionbar.h>

#include <core/device/lineparameters.h>
#include <core/device/reconnecttexts.h>
#include <core/settings/vessiksettings.h>
#include <session/connectionkeeper.h>
#include <session/devicesession.h>
#include <session/portlinks.h>
#include <ui/colourpanel.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <ui/statuslight.h>
#include <ui/statuslightcontroller.h>
#include <vessik/comboitems.h>
#include <vessik/devicelistdialog.h>
#include <vessik/menuitems.h>
#include <vessik/windowcontrols.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// A restored text selects the entry it names, so the list opens on it.
void restoreBoxText(QComboBox* box, const QString& text, int entry) {
    // A text with no entry, such as a baud of 250000 absent from the list, is passed to
    // setEditText instead.
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        box->setEditText(text);
}

void restoreBoxText(QComboBox* box, const QString& text) {
    restoreBoxText(box, text, box->findText(text));
}

} // namespace

ConnectionBar::ConnectionBar(DeviceSession& session, ConnectionKeeper& keeper,
                             const StartOptions& options, KeywordKeys keywordKeys, QWidget* window)
    : QObject(window)
    , session_(session)
    , keeper_(keeper)
    , options_(options)
    , keywordKeys_(std::move(keywordKeys))
    , window_(window) {
    setObjectName(u"ConnectionBar"_s);
    ApdStatusLight1 = named(new StatusLight(Qt::red), u"ApdStatusLight1"_s);
    ApdStatusLight2 = named(new StatusLight(Qt::green), u"ApdStatusLight2"_s);
    ComboBox4 = named(new QComboBox(), u"ComboBox4"_s);
    ComboBox4->setToolTip(u"ComPort"_s);
    // A path can be typed: a pseudo-terminal of a simulator started afresh is reached at once.
    ComboBox4->setEditable(true);
    // Return does not add the typed text as an item; listNamedPath adds a typed path only once it
    // is opened.
    ComboBox4->setInsertPolicy(QComboBox::NoInsert);
    // Starts with the paths given at start; listNamedPath appends paths typed or restored later.
    namedPorts_ = options_.extraPorts;
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox4->setMinimumContentsLength(20);
    SpeedButton3 = namedButton(u"SpeedButton3"_s, tr("再検出"));
    SpeedButton2 = namedButton(u"SpeedButton2"_s, tr("デバイスマネージャ"));
    SpeedButton1 = namedButton(u"SpeedButton1"_s, u"OPEN"_s);
    Panel1 = panelAround(u"Panel1"_s, SpeedButton1, 96);

    ComboBox2 = lineParameterBox(u"ComboBox2"_s,
                                 {u"300"_s, u"600"_s, u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s,
                                  u"14400"_s, u"19200"_s, u"38400"_s, u"57600"_s, u"115200"_s},
                                 u"115200"_s);
    ComboBox1 = lineParameterBox(u"ComboBox1"_s, {u"7"_s, u"8"_s}, u"8"_s);
    ComboBox5 = lineParameterBox(u"ComboBox5"_s, {u"1"_s, u"2"_s}, u"1"_s);
    ComboBox6 = lineParameterBox(
        u"ComboBox6"_s, {u"Even"_s, u"Mark "_s, u"None"_s, u"Odd"_s, u"Space"_s}, u"None"_s);
    ComboBox2->setFixedWidth(80);
    ComboBox1->setFixedWidth(64);
    ComboBox5->setFixedWidth(80);
    ComboBox6->setFixedWidth(64);

    // The controller drives the two lights from the session's link; showPortLook turns its
    // monitoring on and off.
    ApdSLController1 =
        new StatusLightController(&session_.link(), ApdStatusLight1, ApdStatusLight2, this);
    ApdSLController1->setObjectName(u"ApdSLController1"_s);

    connect(SpeedButton1, &QPushButton::clicked, this, &ConnectionBar::openOrClose);
    connect(SpeedButton3, &QPushButton::clicked, this, &ConnectionBar::searchAgain);
    connect(SpeedButton2, &QPushButton::clicked, this, &ConnectionBar::showDeviceList);
    // Keys typed into the edit field go to the line edit, not the box, so both get the filter.
    ComboBox4->installEventFilter(this);
    ComboBox4->lineEdit()->installEventFilter(this);
    // Return opens a closed port but never closes an open one.
    connect(ComboBox4->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!session_.isOpen())
            openOrClose();
    });
    connect(&keeper_, &ConnectionKeeper::lineLost, this, &ConnectionBar::showLineLost);
    connect(&keeper_, &ConnectionKeeper::reopened, this, &ConnectionBar::showReopened);
    connect(&keeper_, &ConnectionKeeper::portsChanged, this, &ConnectionBar::showPorts);
}

void ConnectionBar::addMenuItems(QMenu* sendMenu) {
    autoReconnectItem_ = menuItem(sendMenu, u"AutoReconnect"_s, tr("自動再接続"));
    autoReconnectItem_->setCheckable(true);
    // Connected directly to the keeper, so the setChecked in applySettings reaches it as well.
    connect(autoReconnectItem_, &QAction::toggled, &keeper_, &ConnectionKeeper::setAutoReconnect);
}

// The same list as the command-line program's.
void ConnectionBar::listSerialPorts(QList<PortEntry>& entries) const {
    QStringList present;
    // Only named paths that exist now are listed; a path gone since stays in namedPorts_ and is
    // listed again if it returns.
    for (const QString& path : namedPorts_) {
        if (QFileInfo::exists(path))
            present << path;
    }
    // modulePortList lists system ports only when asked to and no systemPorts function was
    // supplied; otherwise that function's entries follow.
    entries << modulePortList(options_.listSystemPorts && !options_.systemPorts, present);
    if (options_.systemPorts)
        entries << options_.systemPorts();
}

void ConnectionBar::fillPortList() {
    // Appends; searchAgain clears the box before calling it.
    for (const PortEntry& port : keeper_.listPorts())
        ComboBox4->addItem(port.text, port.portName);
}

void ConnectionBar::selectStartingPort() {
    // The first extra port wins; otherwise the entry whose text equals comName_, the label last
    // opened, is chosen.
    if (!options_.extraPorts.isEmpty())
        selectPort(options_.extraPorts.first());
    else
        ComboBox4->setCurrentIndex(indexOfEntry(portEntriesOf(ComboBox4), comName_));
    // Opens only when an entry got chosen; at index -1 the port stays closed.
    if (options_.openAtStart && ComboBox4->currentIndex() >= 0)
        openOrClose();
}

void ConnectionBar::selectPort(const QString& portName) {
    // findData gives -1 for an unlisted port, which leaves nothing chosen.
    ComboBox4->setCurrentIndex(ComboBox4->findData(portName));
}

bool ConnectionBar::listNamedPath(const QString& name) {
    // Only absolute paths that exist and are not listed yet are taken; for example, an existing
    // /dev/pts/5 typed in is added and the list rebuilt.
    if (!name.startsWith(u'/') || ComboBox4->findData(name) >= 0 || !QFileInfo::exists(name))
        return false;
    if (!namedPorts_.contains(name))
        namedPorts_ << name;
    // showPorts keeps the current choice or the text being typed through the rebuild.
    showPorts(keeper_.listPorts());
    return true;
}

bool ConnectionBar::showsTypedText() const {
    const int index = ComboBox4->currentIndex();
    // For example, an entry chosen and then edited in the field no longer matches its item text,
    // so it counts as typed.
    return index < 0 || ComboBox4->itemText(index) != ComboBox4->currentText();
}

// The entry chosen, unless something else was typed over it.
QString ConnectionBar::portNameShown() const {
    if (!showsTypedText())
        return ComboBox4->currentData().toString();
    // Typed text is resolved against the listed entries by portNameNamedBy.
    return portNameNamedBy(ComboBox4->currentText(), portEntriesOf(ComboBox4));
}

void ConnectionBar::setUnlitColour(const QColor& colour) {
    ApdStatusLight1->setUnlitColour(colour);
    ApdStatusLight2->setUnlitColour(colour);
}

void ConnectionBar::openOrClose() {
    // Stopped first, so a reconnect the keeper was waiting to make does not follow a manual open
    // or close.
    keeper_.stopReopening();
    Q_EMIT openOrCloseAsked();
    session_.clearFlags();
    if (session_.isOpen()) {
        // A failed close leaves the look as open.
        if (!keeper_.close()) {
            messageBoxes().showMessage(u"CLOSE ERROR"_s);
            return;
        }
        showPortLook(false);
        return;
    }

    const QString portName = portNameShown();
    // The parity follows the text the box shows: the restored or typed text picks its entry.
    const int parityIndex = parityEntryFor(itemsOf(ComboBox6), ComboBox6->currentText());
    const auto evaluated =
        evaluateOpen(portName, ComboBox2->currentText(), ComboBox1->currentText(),
                     ComboBox5->currentText(), parityIndex);
    // A refusal is only reported; nothing is opened.
    if (const auto* refusal = std::get_if<OpenRefusal>(&evaluated)) {
        messageBoxes().showMessage(refusal->message);
        return;
    }
    const OpenRequest& request = std::get<OpenRequest>(evaluated);
    // A typed path stays in the list while it exists, and shows as its entry.
    if (listNamedPath(request.portName))
        selectPort(request.portName);
    const int index = ComboBox4->findData(request.portName);
    // An unlisted port, such as one whose typed path was not taken by listNamedPath, is labelled
    // by its bare port name.
    const QString label = index >= 0 ? ComboBox4->itemText(index) : request.portName;
    if (!keeper_.open(request.portName, request.parameters, label)) {
        // The reason below the fixed text tells a busy port from a vanished one.
        const QString reason = session_.errorText();
        // The session's reason, when there is one, follows the fixed text after a carriage return.
        messageBoxes().showMessage(reason.isEmpty() ? u"OPEN ERROR"_s : u"OPEN ERROR\r"_s + reason);
        return;
    }
    // Set only on success, so a failed attempt does not change the name the settings save.
    comName_ = label;
    showPortLook(true);
    session_.resetGrid();
    Q_EMIT opened();
}

// The colours and enabled states that tell at a glance whether the port is open.
void ConnectionBar::showPortLook(bool open) {
    ApdSLController1->setMonitoring(open);
    Panel1->setColour(open ? QColor(Qt::green) : QColor());
    SpeedButton1->setText(open ? u"CLOSE"_s : u"OPEN"_s);
    if (!open) {
        // The button text is set black only when closing; opening leaves the palette as it is.
        QPalette openText = SpeedButton1->palette();
        openText.setColor(QPalette::ButtonText, Qt::black);
        SpeedButton1->setPalette(openText);
    }
    // searchAgain clears and refills the list, so it is offered only while the port is closed.
    SpeedButton3->setEnabled(!open);
    Q_EMIT portLook(open);
}

// What the keeper decided about a loss is shown: the console notes a port that is looked for,
// the box tells of one closed for good or of work cut short.
// A transfer the loss cut short is named in the box, with how far it got.
void ConnectionBar::showLineLost(const QString& label, const QString& reason, LossOutcome outcome) {
    showPortLook(false);
    if (outcome.reopening)
        Q_EMIT note(ReconnectTexts::lostNote(label, reason));
    // When the keeper did not report the loss, no box is shown.
    if (!outcome.reported)
        return;
    // The box names comName_, the label last opened, rather than the label passed in; the
    // session's loss note is appended when present.
    QString message = ReconnectTexts::lostMessage(comName_, reason);
    if (!session_.lossNote().isEmpty())
        message += u"\r"_s + session_.lossNote();
    messageBoxes().showMessageWithoutWaiting(window_, message);
}

void ConnectionBar::showReopened(const QString& portName, const QString& label) {
    // The reopened port's entry is chosen, or nothing when it is no longer listed.
    ComboBox4->setCurrentIndex(ComboBox4->findData(portName));
    comName_ = label;
    showPortLook(true);
    Q_EMIT note(ReconnectTexts::reconnectedNote(label));
}

// The list follows what is present; the entry chosen stays chosen while it is there, and text
// being typed stays as it is.
void ConnectionBar::showPorts(const QList<PortEntry>& ports) {
    // Captured before clear, which discards the current index and text.
    const bool typing = showsTypedText();
    const QString typed = ComboBox4->currentText();
    const QString chosen = typing ? QString() : ComboBox4->currentData().toString();
    ComboBox4->clear();
    for (const PortEntry& port : ports)
        ComboBox4->addItem(port.text, port.portName);
    // When text was being typed or nothing was chosen, no entry is selected and the typed text is
    // put back.
    ComboBox4->setCurrentIndex(chosen.isEmpty() ? -1 : ComboBox4->findData(chosen));
    if (typing)
        ComboBox4->setEditText(typed);
}

void ConnectionBar::searchAgain() {
    ComboBox4->clear();
    fillPortList();
    // The entry labelled comName_ is chosen again after the refill.
    ComboBox4->setCurrentIndex(indexOfEntry(portEntriesOf(ComboBox4), comName_));
}

void ConnectionBar::showDeviceList() {
#ifdef Q_OS_WIN
    QProcess::startDetached(u"mmc.exe"_s, {u"devmgmt.msc"_s});
#else
    // Elsewhere, one dialog is created on first use, then refreshed and brought forward each time.
    if (!deviceList_)
        deviceList_ = new DeviceListDialog(window_);
    deviceList_->refresh();
    deviceList_->show();
    deviceList_->raise();
    deviceList_->activateWindow();
#endif
}

void ConnectionBar::portListKey(QKeyEvent* event) {
    // Ignored first, so only a keyword handler that accepts the key claims it; eventFilter then
    // stops it from reaching the box.
    event->ignore();
    keywordKeys_(KeywordKeyPlace::PortList, event);
}

bool ConnectionBar::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ComboBox4 || watched == ComboBox4->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        portListKey(key);
        if (key->isAccepted())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// In the order of the settings table: the parity's text picks its entry.
void ConnectionBar::applySettings(const VessikSettings& s) {
    // comName_ is set before listNamedPath, which takes its path from it.
    comName_ = s.comName;
    // A path opened last time is listed again while it exists.
    listNamedPath(portNameOf(comName_));
    restoreBoxText(ComboBox2, s.baud);
    autoReconnectItem_->setChecked(s.autoReconnect);
    restoreBoxText(ComboBox1, s.dataBits);
    restoreBoxText(ComboBox5, s.stopBits);
    // Parity is matched by parityEntryFor rather than by exact text, unlike the other boxes.
    restoreBoxText(ComboBox6, s.parity, parityEntryFor(itemsOf(ComboBox6), s.parity));
}

void ConnectionBar::collectSettings(VessikSettings& s) const {
    s.comName = comName_;
    s.baud = ComboBox2->currentText();
    s.autoReconnect = autoReconnectItem_->isChecked();
    s.dataBits = ComboBox1->currentText();
    s.stopBits = ComboBox5->currentText();
    // Parity is saved as the text shown, which applySettings maps back to an entry.
    s.parity = ComboBox6->currentText();
}
