#include <vessik/mainform.h>

#include <core/desktop/windowplacement.h>
#include <core/device/commanditems.h>
#include <core/device/lineparameters.h>
#include <core/device/sendtimer.h>
#include <core/files/fileproblem.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/datafiles.h>
#include <ui/messageboxes.h>
#include <ui/windowframe.h>
#include <vessik/comboitems.h>
#include <vessik/mainformgraph.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// A restored text selects the entry it names, so the list opens on it.
void restoreBoxText(QComboBox* box, const QString& text, int entry) {
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        box->setEditText(text);
}

void restoreBoxText(QComboBox* box, const QString& text) {
    restoreBoxText(box, text, box->findText(text));
}

// A command list larger than this is not a list of commands.
constexpr qint64 kLargestCommandList = 4 << 20;

} // namespace

// The first start centres the window as the user sees it, frame and all.
StartDefaults TVessik_MainForm::startDefaults() const {
    StartDefaults defaults;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint centred = centredOn(area, frameOf(*this).size());
    defaults.top = centred.y();
    defaults.left = centred.x();
    defaults.lastPath = QDir::toNativeSeparators(QDir(programFolder_).absolutePath() + u'/');
    return defaults;
}

// In the order of the settings table, so that a rule that depends on an earlier key sees it.
void TVessik_MainForm::applySettings(const VessikSettings& s) {
    comNameString = s.comName;
    moveFrameTo(*this, QPoint(s.left, s.top)); // as stored, even off the screen
    Edit1->setText(s.number);
    lastPath = s.lastPath;
    restoreBoxText(ComboBox2, s.baud);
    if (s.showSpecialChars)
        N17Click();
    SynEdit1->setInsertCaret(s.caretType);
    Timer1->setInterval(s.interval);
    setSendTimerCaption(sendTimerCaptionAtStart(s.interval));
    DevicePaced->setChecked(s.devicePaced);
    DevicePacedClick();
    VerifyAfterSend->setChecked(s.verifyAfterSend);
    AutoReconnect->setChecked(s.autoReconnect);
    VerifyAfterSendClick();
    if (s.freeCursor)
        N23Click();
    CheckBox1->setChecked(s.cmtCheck);
    restoreBoxText(ComboBox1, s.dataBits);
    restoreBoxText(ComboBox5, s.stopBits);
    restoreBoxText(ComboBox6, s.parity, parityEntryFor(itemsOf(ComboBox6), s.parity));
    CheckBox2->setChecked(s.cr); // the click rule runs: a box switched on switches the other off
    CheckBox3->setChecked(s.crlf);
    CheckBox4->setChecked(s.hex);
    commentColour = s.commentColour;
    basicColour = s.basicColour;
    reserveColour = s.reserveColour;
    stringColour = s.stringColour;
    searchColour = s.searchColour;
    N42->setChecked(s.errorMessage);
    autoOffItem->setChecked(s.autoOff);
    N58->setChecked(s.n58);
    N61->setChecked(s.n61);
    session_->setLineEnd({CheckBox2->isChecked(), CheckBox3->isChecked()});
    session_->setTestMode(CheckBox4->isChecked());
    showLineEndWarning();
    showTestModeWarning();

    fileList.clear();
    for (size_t n = 0; n < s.recentFiles.size(); ++n) {
        QAction* item = recentFileItems[qsizetype(n)];
        const QString& path = s.recentFiles[n];
        item->setText(path);
        item->setVisible(!path.isEmpty());
        if (!path.isEmpty())
            fileList << path;
    }
    graph_->applySettings(s);
}

VessikSettings TVessik_MainForm::collectSettings() const {
    VessikSettings s;
    s.comName = comNameString;
    // The frame's corner, as it was restored: the window comes back where it was left.
    const QPoint corner = frameOf(*this).topLeft();
    s.top = corner.y();
    s.left = corner.x();
    s.number = Edit1->text();
    s.lastPath = lastPath;
    s.baud = ComboBox2->currentText();
    s.showSpecialChars = N11->isChecked();
    s.caretType = SynEdit1->insertCaret();
    s.interval = Timer1->interval();
    s.devicePaced = DevicePaced->isChecked();
    s.verifyAfterSend = VerifyAfterSend->isChecked();
    s.autoReconnect = AutoReconnect->isChecked();
    s.freeCursor = N21->isChecked();
    s.cmtCheck = CheckBox1->isChecked();
    s.dataBits = ComboBox1->currentText();
    s.stopBits = ComboBox5->currentText();
    s.parity = ComboBox6->currentText();
    s.cr = CheckBox2->isChecked();
    s.crlf = CheckBox3->isChecked();
    s.hex = CheckBox4->isChecked();
    s.commentColour = commentColour;
    s.basicColour = basicColour;
    s.reserveColour = reserveColour;
    s.stringColour = stringColour;
    s.searchColour = searchColour;
    s.errorMessage = N42->isChecked();
    s.autoOff = autoOffItem->isChecked();
    s.n58 = N58->isChecked();
    s.n61 = N61->isChecked();
    for (qsizetype n = 0; n < qsizetype(s.recentFiles.size()); ++n)
        s.recentFiles[size_t(n)] = n < fileList.size() ? fileList[n] : QString();
    graph_->collectSettings(s);
    return s;
}

// A command list that is there but cannot be read leaves the built-in commands in the box, and
// the user learns why their own list is missing.
void TVessik_MainForm::loadCommandList() {
    ComboBox3->clear();
    const QString path = findDataFile(programFolder_, commandListFileName());
    QFile file(path);
    if (path.isEmpty()) {
        ComboBox3->addItems(builtInCommandItems());
        return;
    }
    QString reason;
    if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    else if (file.size() > kLargestCommandList)
        reason = u"4 MiB を超えていて、コマンドリストではありません．"_s;
    if (reason.isEmpty()) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            ComboBox3->addItems(commandListItems(bytes));
            return;
        }
        reason = file.errorString();
    }
    ComboBox3->addItems(builtInCommandItems());
    messageBoxes().showMessage(
        fileProblemMessage(FileProblemTexts::kCommandListNotRead, path, reason) +
        u"\r組み込みのコマンドを使います．"_s);
}
