#include <vessik/sendcontrols.h>

#include <core/device/commanditems.h>
#include <core/files/fileproblem.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <ui/colourpanel.h>
#include <ui/datafiles.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <vessik/consolepane.h>
#include <vessik/windowcontrols.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// A command list larger than this is not a list of commands.
constexpr qint64 kLargestCommandList = 4 << 20;

} // namespace

SendControls::SendControls(DeviceSession& session, ConsolePane& console,
                           const QString& programFolder, QObject* parent)
    : QObject(parent)
    , session_(session)
    , console_(console)
    , programFolder_(programFolder) {
    setObjectName(u"SendControls"_s);
    commandBox_ = named(new QComboBox(), u"ComboBox3"_s);
    commandBox_->setToolTip(u"Command"_s);
    commandBox_->setMaxVisibleItems(32);
    // A long line in the user's command list widens the list when it opens, never the window.
    commandBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    commandBox_->setMinimumContentsLength(20);

    crBox_ = named(new QCheckBox(u" CR"_s), u"CheckBox2"_s);
    crlfBox_ = named(new QCheckBox(u" CR+LF"_s), u"CheckBox3"_s);
    crlfBox_->setChecked(true);
    lineEndPanel_ = named(new ColourPanel(), u"Panel7"_s);
    lineEndPanel_->addControl(crBox_);
    lineEndPanel_->addControl(crlfBox_);
    testModeBox_ = named(new QCheckBox(u" TEST"_s), u"CheckBox4"_s);
    testModePanel_ = named(new ColourPanel(), u"Panel8"_s);
    testModePanel_->addControl(testModeBox_);

    resetButton_ = namedButton(u"SpeedButton9"_s, u"RESET"_s);
    resetPanel_ = panelAround(u"Panel4"_s, resetButton_, 72);
    breakButton_ = namedButton(u"SpeedButton7"_s, u"BREAK"_s);
    breakPanel_ = panelAround(u"Panel3"_s, breakButton_, 72);

    connect(crBox_, &QCheckBox::toggled, this, [this] { lineEndBoxChanged(LineEndBox::Cr); });
    connect(crlfBox_, &QCheckBox::toggled, this, [this] { lineEndBoxChanged(LineEndBox::CrLf); });
    connect(testModeBox_, &QCheckBox::toggled, this, &SendControls::testModeChanged);
    connect(commandBox_, &QComboBox::activated, this, &SendControls::commandChosen);
    connect(breakButton_, &QPushButton::clicked, this, &SendControls::sendBreak);
    connect(resetButton_, &QPushButton::clicked, this, &SendControls::sendReset);
}

LineEndChoice SendControls::lineEndShown() const {
    return {crBox_->isChecked(), crlfBox_->isChecked()};
}

void SendControls::lineEndBoxChanged(LineEndBox changed) {
    const LineEndChoice choice = afterLineEndBoxChange(lineEndShown(), changed);
    // Switching a box by program runs this again for that box, which then changes nothing.
    crBox_->setChecked(choice.cr);
    crlfBox_->setChecked(choice.crlf);
    session_.setLineEnd(lineEndShown());
    showLineEndWarning();
}

void SendControls::testModeChanged() {
    session_.setTestMode(testModeBox_->isChecked());
    showTestModeWarning();
}

void SendControls::showLineEndWarning() {
    lineEndPanel_->setColour(lineEndMissing(lineEndShown()) ? QColor(Qt::yellow) : QColor());
}

void SendControls::showTestModeWarning() {
    testModePanel_->setColour(testModeBox_->isChecked() ? QColor(Qt::yellow) : QColor());
}

void SendControls::commandChosen() {
    if (!session_.isOpen()) {
        commandBox_->setCurrentIndex(-1);
        console_.focus();
        return;
    }
    if (const std::optional<QString> command =
            session_.prepareCommandItem(commandBox_->currentText())) {
        // A block that arrived meanwhile is shown before the command goes out.
        QCoreApplication::processEvents();
        session_.sendString(*command);
    }
    console_.focus();
}

void SendControls::sendBreak() {
    if (session_.sendBreak())
        console_.focus();
}

void SendControls::sendReset() {
    if (session_.sendReset())
        console_.focus();
}

void SendControls::showPortLook(bool open) {
    breakPanel_->setColour(open ? QColor(Qt::red) : QColor());
    QPalette breakText = breakButton_->palette();
    breakText.setColor(QPalette::ButtonText, open ? Qt::white : Qt::black);
    breakButton_->setPalette(breakText);
    resetPanel_->setColour(open ? QColor(Qt::yellow) : QColor());
}

// A command list that is there but cannot be read leaves the built-in commands in the box, and
// the user learns why their own list is missing.
void SendControls::loadCommandList() {
    commandBox_->clear();
    const QString path = findDataFile(programFolder_, commandListFileName());
    QFile file(path);
    if (path.isEmpty()) {
        commandBox_->addItems(builtInCommandItems());
        return;
    }
    QString reason;
    if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    else if (file.size() > kLargestCommandList)
        reason = FileProblemTexts::kNotCommandList;
    if (reason.isEmpty()) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            commandBox_->addItems(commandListItems(bytes));
            return;
        }
        reason = file.errorString();
    }
    commandBox_->addItems(builtInCommandItems());
    messageBoxes().showMessage(
        fileProblemMessage(FileProblemTexts::kCommandListNotRead, path, reason) + u'\r' +
        FileProblemTexts::kBuiltInCommandsUsed);
}

// The click rule runs: a box switched on switches the other off.
void SendControls::applySettings(const VessikSettings& s) {
    crBox_->setChecked(s.cr);
    crlfBox_->setChecked(s.crlf);
    testModeBox_->setChecked(s.hex);
    session_.setLineEnd(lineEndShown());
    session_.setTestMode(testModeBox_->isChecked());
    showLineEndWarning();
    showTestModeWarning();
}

void SendControls::collectSettings(VessikSettings& s) const {
    s.cr = crBox_->isChecked();
    s.crlf = crlfBox_->isChecked();
    s.hex = testModeBox_->isChecked();
}
