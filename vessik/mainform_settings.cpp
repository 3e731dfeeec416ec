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
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/sendcontrols.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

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
    connectionBar_->applySettings(s);
    moveFrameTo(*this, QPoint(s.left, s.top)); // as stored, even off the screen
    Edit1->setText(s.number);
    lastPath = s.lastPath;
    if (s.showSpecialChars)
        N17Click();
    SynEdit1->setInsertCaret(s.caretType);
    Timer1->setInterval(s.interval);
    setSendTimerCaption(sendTimerCaptionAtStart(s.interval));
    DevicePaced->setChecked(s.devicePaced);
    DevicePacedClick();
    VerifyAfterSend->setChecked(s.verifyAfterSend);
    VerifyAfterSendClick();
    if (s.freeCursor)
        N23Click();
    CheckBox1->setChecked(s.cmtCheck);
    commentColour = s.commentColour;
    basicColour = s.basicColour;
    reserveColour = s.reserveColour;
    stringColour = s.stringColour;
    searchColour = s.searchColour;
    autoOffItem->setChecked(s.autoOff);
    N58->setChecked(s.n58);
    N61->setChecked(s.n61);
    sendControls_->applySettings(s);
    console_->applySettings(s);

    fileList.clear();
    for (size_t n = 0; n < s.recentFiles.size(); ++n) {
        QAction* item = recentFileItems[qsizetype(n)];
        const QString& path = s.recentFiles[n];
        item->setText(path);
        item->setVisible(!path.isEmpty());
        if (!path.isEmpty())
            fileList << path;
    }
}

VessikSettings TVessik_MainForm::collectSettings() const {
    VessikSettings s;
    connectionBar_->collectSettings(s);
    sendControls_->collectSettings(s);
    console_->collectSettings(s);
    // The frame's corner, as it was restored: the window comes back where it was left.
    const QPoint corner = frameOf(*this).topLeft();
    s.top = corner.y();
    s.left = corner.x();
    s.number = Edit1->text();
    s.lastPath = lastPath;
    s.showSpecialChars = N11->isChecked();
    s.caretType = SynEdit1->insertCaret();
    s.interval = Timer1->interval();
    s.devicePaced = DevicePaced->isChecked();
    s.verifyAfterSend = VerifyAfterSend->isChecked();
    s.freeCursor = N21->isChecked();
    s.cmtCheck = CheckBox1->isChecked();
    s.commentColour = commentColour;
    s.basicColour = basicColour;
    s.reserveColour = reserveColour;
    s.stringColour = stringColour;
    s.searchColour = searchColour;
    s.autoOff = autoOffItem->isChecked();
    s.n58 = N58->isChecked();
    s.n61 = N61->isChecked();
    for (qsizetype n = 0; n < qsizetype(s.recentFiles.size()); ++n)
        s.recentFiles[size_t(n)] = n < fileList.size() ? fileList[n] : QString();
    return s;
}
