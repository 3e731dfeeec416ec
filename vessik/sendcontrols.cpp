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
    ComboBox3 = named(new QComboBox(), u"ComboBox3"_s);
    ComboBox3->setToolTip(u"Command"_s);
    ComboBox3->setMaxVisibleItems(32);
    // A long line in the user's command list widens the list when it opens, never the window.
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox3->setMinimumContentsLength(20);

    CheckBox2 = named(new QCheckBox(u" CR"_s), u"CheckBox2"_s);
    CheckBox3 = named(new QCheckBox(u" CR+LF"_s), u"CheckBox3"_s);
    CheckBox3->setChecked(true);
    Panel7 = named(new ColourPanel(), u"Panel7"_s);
    Panel7->addControl(CheckBox2);
    Panel7->addControl(CheckBox3);
    CheckBox4 = named(new QCheckBox(u" TEST"_s), u"CheckBox4"_s);
    Panel8 = named(new ColourPanel(), u"Panel8"_s);
    Panel8->addControl(CheckBox4);

    SpeedButton9 = namedButton(u"SpeedButton9"_s, u"RESET"_s);
    Panel4 = panelAround(u"Panel4"_s, SpeedButton9, 72);
    SpeedButton7 = namedButton(u"SpeedButton7"_s, u"BREAK"_s);
    Panel3 = panelAround(u"Panel3"_s, SpeedButton7, 72);

    connect(CheckBox2, &QCheckBox::toggled, this, [this] { lineEndBoxChanged(LineEndBox::Cr); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { lineEndBoxChanged(LineEndBox::CrLf); });
    connect(CheckBox4, &QCheckBox::toggled, this, &SendControls::testModeChanged);
    connect(ComboBox3, &QComboBox::activated, this, &SendControls::commandChosen);
    connect(SpeedButton7, &QPushButton::clicked, this, &SendControls::sendBreak);
    connect(SpeedButton9, &QPushButton::clicked, this, &SendControls::sendReset);
}

LineEndChoice SendControls::lineEndShown() const {
    return {CheckBox2->isChecked(), CheckBox3->isChecked()};
}

void SendControls::lineEndBoxChanged(LineEndBox changed) {
    const LineEndChoice choice = afterLineEndBoxChange(lineEndShown(), changed);
    // Switching a box by program runs this again for that box, which then changes nothing.
    CheckBox2->setChecked(choice.cr);
    CheckBox3->setChecked(choice.crlf);
    session_.setLineEnd(lineEndShown());
    showLineEndWarning();
}

void SendControls::testModeChanged() {
    session_.setTestMode(CheckBox4->isChecked());
    showTestModeWarning();
}

void SendControls::showLineEndWarning() {
    Panel7->setColour(lineEndMissing(lineEndShown()) ? QColor(Qt::yellow) : QColor());
}

void SendControls::showTestModeWarning() {
    Panel8->setColour(CheckBox4->isChecked() ? QColor(Qt::yellow) : QColor());
}

void SendControls::commandChosen() {
    if (!session_.isOpen()) {
        ComboBox3->setCurrentIndex(-1);
        console_.focus();
        return;
    }
    if (const std::optional<QString> command =
            session_.prepareCommandItem(ComboBox3->currentText())) {
        // What arrived meanwhile is shown before the command goes out.
        session_.settleWaiting();
        session_.sendString(*command);
    }
    console_.focus();
}

// A listing or transfer under way gets no further once the session has cleared its flags; its
// button still offers the abort that ends it.
void SendControls::sendBreak() {
    if (session_.sendInterrupt(ModuleInterrupt::Break))
        console_.focus();
}

void SendControls::sendReset() {
    if (session_.sendInterrupt(ModuleInterrupt::Reset))
        console_.focus();
}

void SendControls::showPortLook(bool open) {
    Panel3->setColour(open ? QColor(Qt::red) : QColor());
    QPalette breakText = SpeedButton7->palette();
    breakText.setColor(QPalette::ButtonText, open ? Qt::white : Qt::black);
    SpeedButton7->setPalette(breakText);
    Panel4->setColour(open ? QColor(Qt::yellow) : QColor());
}

// A command list that is there but cannot be read leaves the built-in commands in the box, and
// the user learns why their own list is missing.
void SendControls::loadCommandList() {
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
        reason = FileProblemTexts::kNotCommandList;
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
        fileProblemMessage(FileProblemTexts::kCommandListNotRead, path, reason) + u'\r' +
        FileProblemTexts::kBuiltInCommandsUsed);
}

// The click rule runs: a box switched on switches the other off.
void SendControls::applySettings(const VessikSettings& s) {
    CheckBox2->setChecked(s.cr);
    CheckBox3->setChecked(s.crlf);
    CheckBox4->setChecked(s.hex);
    session_.setLineEnd(lineEndShown());
    session_.setTestMode(CheckBox4->isChecked());
    showLineEndWarning();
    showTestModeWarning();
}

void SendControls::collectSettings(VessikSettings& s) const {
    s.cr = CheckBox2->isChecked();
    s.crlf = CheckBox3->isChecked();
    s.hex = CheckBox4->isChecked();
}
