/*
 * Checks how the main form opens, closes and loses a serial port, using the fixture's far end,
 * whose slave path is listed in the port box, and the message boxes the fixture records in
 * boxes.messages. expectClosedLook holds the closed-port look that the tests check after a close
 * or a refusal. The tests cover the state that opening resets, received bytes in the grid, a far
 * end that vanishes mid-dialogue, refused openings, the simulated module, the device list dialog,
 * and ports named on the command line, typed in, remembered or holding parentheses.
 */
#include "eventwait.h"
#include "mainformfixture.h"
#include "simulatedport.h"
#include <vessik/bytemonitorpane.h>

#include <serial/serialportcomponent.h>
#include <ui/bytegridview.h>
#include <ui/colourpanel.h>
#include <ui/statuslight.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// One closed look for start, close, loss and each refusal: OPEN on the button, face colour on all
// six panels, black text on SpeedButton7, SpeedButton3 usable but SpeedButton4 not, and neither
// status light driven.
void expectClosedLook(const TVessik_MainForm& f) {
    EXPECT_EQ(childOf<QPushButton>(f, u"SpeedButton1"_s)->text(), u"OPEN"_s);
    for (const ColourPanel* panel :
         {childOf<ColourPanel>(f, u"Panel1"_s), childOf<ColourPanel>(f, u"Panel2"_s),
          childOf<ColourPanel>(f, u"Panel3"_s), childOf<ColourPanel>(f, u"Panel4"_s),
          childOf<ColourPanel>(f, u"Panel5"_s), childOf<ColourPanel>(f, u"Panel6"_s)})
        EXPECT_TRUE(panel->hasFaceColour()) << panel->objectName().toStdString();
    EXPECT_EQ(childOf<QPushButton>(f, u"SpeedButton7"_s)->palette().color(QPalette::ButtonText),
              QColor(Qt::black));
    EXPECT_TRUE(childOf<QPushButton>(f, u"SpeedButton3"_s)->isEnabled());
    EXPECT_FALSE(childOf<QPushButton>(f, u"SpeedButton4"_s)->isEnabled());
    EXPECT_FALSE(childOf<StatusLight>(f, u"ApdStatusLight1"_s)->isDriven());
    EXPECT_FALSE(childOf<StatusLight>(f, u"ApdStatusLight2"_s)->isDriven());
}

} // namespace

TEST_F(MainFormTest, OpeningAndClosingAPort) {
    ASSERT_TRUE(far.isValid());
    TVessik_MainForm& f = start();
    expectClosedLook(f);
    // The grid, Edit2 and the listing flag are given state first, so the checks after opening show
    // that opening clears them.
    f.byteMonitor().showSentText(u"old\r\n"_s);
    child<QLineEdit>(u"Edit2"_s)->setText(u"stale"_s);
    f.session().beginListing();

    // entryOf gives the index of the entry matching the far end's slave path, and the shown text
    // is kept for comparison after the new search below.
    child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(entryOf(far.slavePath()));
    const QString opened = child<QComboBox>(u"ComboBox4"_s)->currentText();
    child<QPushButton>(u"SpeedButton1"_s)->click();
    ASSERT_TRUE(f.session().isOpen()) << boxes.messages.join(u'|').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(child<QPushButton>(u"SpeedButton1"_s)->text(), u"CLOSE"_s);
    EXPECT_EQ(child<ColourPanel>(u"Panel1"_s)->colour(), QColor(Qt::green));
    EXPECT_EQ(child<ColourPanel>(u"Panel3"_s)->colour(), QColor(Qt::red));
    EXPECT_EQ(child<QPushButton>(u"SpeedButton7"_s)->palette().color(QPalette::ButtonText),
              QColor(Qt::white));
    EXPECT_EQ(child<ColourPanel>(u"Panel4"_s)->colour(), QColor(Qt::yellow));
    for (const ColourPanel* panel :
         {child<ColourPanel>(u"Panel2"_s), child<ColourPanel>(u"Panel5"_s),
          child<ColourPanel>(u"Panel6"_s)})
        EXPECT_EQ(panel->colour(), QColor(Qt::green)) << panel->objectName().toStdString();
    EXPECT_FALSE(child<QPushButton>(u"SpeedButton3"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(u"SpeedButton4"_s)->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(u"Edit2"_s)->text().isEmpty());
    EXPECT_FALSE(f.session().flags().listFlag);
    EXPECT_EQ(f.session().monitor().lastUsedColumn(), -1) << "opening clears the grid";
    EXPECT_EQ(f.session().monitor().nextColumn(), 0);

    // What the module sends shows in the grid's lower rows, and the receive light goes on.
    ASSERT_TRUE(far.write(">\r\n"));
    // Three bytes arrive, so the next free column goes from 0 to 3. Received bytes take the lower
    // rows, row 2 the hex value and row 3 the text, so row 3 column 0 shows '>' and row 2 column 2
    // shows 0A for the LF.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session().monitor().nextColumn() == 3; }, 5000));
    EXPECT_EQ(f.session().monitor().cellText(3, 0), u">"_s);
    EXPECT_EQ(f.session().monitor().cellText(2, 2), u"0A"_s);
    EXPECT_TRUE(child<StatusLight>(u"ApdStatusLight2"_s)->isLit());
    // Writing on the session's own link, not from the far end, is what lights ApdStatusLight1, the
    // counterpart of the receive light.
    ASSERT_TRUE(f.session().link().write("LIST\r\n"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return child<StatusLight>(u"ApdStatusLight1"_s)->isLit(); }, 5000));

    child<QPushButton>(u"SpeedButton1"_s)->click();
    EXPECT_FALSE(f.session().isOpen());
    expectClosedLook(f);
    EXPECT_EQ(f.session().monitor().cellText(3, 0), u">"_s) << "closing leaves the grid";
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The entry last opened is chosen again after a new search.
    child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(-1);
    child<QPushButton>(u"SpeedButton3"_s)->click();
    EXPECT_EQ(child<QComboBox>(u"ComboBox4"_s)->currentText(), opened);
}

TEST_F(MainFormTest, APortThatGoesAwayIsClosedWithOneMessage) {
    ASSERT_TRUE(far.isValid());
    TVessik_MainForm& f = start();
    child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(entryOf(far.slavePath()));
    child<QPushButton>(u"SpeedButton1"_s)->click();
    ASSERT_TRUE(f.session().isOpen());
    // "Load LIST" waits for the module to answer its wake-up line end.
    child<QPushButton>(u"SpeedButton10"_s)->click();
    // Timer1 running shows the dialogue is still waiting on the module when the far end goes.
    ASSERT_TRUE(f.session().dialogueUnderWay());
    ASSERT_TRUE(child<QTimer>(u"Timer1"_s)->isActive());

    far.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.messages.isEmpty(); }, 5000));
    // A further 200 ms with no second box shows the loss is reported only once.
    EXPECT_FALSE(QTest::qWaitFor([&] { return boxes.messages.size() > 1; }, 200));
    ASSERT_EQ(boxes.messages.size(), 1);
    // Only the opening of the text is fixed, and the box may carry more after it.
    EXPECT_TRUE(
        boxes.messages.first().startsWith(u"ポートとの接続が切れたため、ポートを閉じました．\r"_s));
    EXPECT_FALSE(f.session().isOpen());
    expectClosedLook(f);
    EXPECT_FALSE(f.session().dialogueUnderWay()) << "a waiting dialogue ends with the port";
    EXPECT_FALSE(child<QTimer>(u"Timer1"_s)->isActive());
}

TEST_F(MainFormTest, OpeningRefusals) {
    struct Case {
        const char* name;
        QString port; // part of the entry to choose; empty chooses none
        QString baud;
        QString message;
        // Set to close the far end before choosing, so a path that is listed no longer leads to a
        // live terminal.
        bool farEndGone = false;
    };
    const Case cases[] = {
        {"no port chosen", QString(), u"115200"_s, u"ComNumber ERROR"_s},
        {"no baud rate", u"SIM"_s, QString(), u"ComNumber ERROR"_s},
        {"negative baud rate", u"SIM"_s, u"-9600"_s, u"ComNumber ERROR"_s},
        {"baud rate not a number", u"SIM"_s, u"fast"_s, u"'fast' is not a valid integer value"_s},
        {"port that is gone", u"/dev/pts"_s, u"9600"_s, u"OPEN ERROR"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh form and closes it at the end, so no case sees another's port or
        // messages.
        TVessik_MainForm& f = start();
        if (c.farEndGone)
            far.closeMaster();
        // An empty port leaves the list with no current entry, as in the 'no port chosen' case.
        child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(c.port.isEmpty() ? -1 : entryOf(c.port));
        child<QComboBox>(u"ComboBox2"_s)->setEditText(c.baud);
        boxes.messages.clear();
        child<QPushButton>(u"SpeedButton1"_s)->click();
        // "OPEN ERROR" may be followed by the port's reason on a line of its own.
        ASSERT_EQ(boxes.messages.size(), 1);
        // section(u'\r', 0, 0) keeps the text up to the first CR, so 'OPEN ERROR\r' followed by a
        // reason still compares equal to 'OPEN ERROR'.
        EXPECT_EQ(boxes.messages.first().section(u'\r', 0, 0), c.message);
        EXPECT_FALSE(f.session().isOpen());
        expectClosedLook(f);
        closeForm();
    }
}

TEST_F(MainFormTest, TheSimulatedModuleAnswersThroughThePortList) {
    TVessik_MainForm& f = start();
    ASSERT_TRUE(openSimulatedPort(f));
    // Six sent bytes take columns 0 to 5, so the reply is read from column 6 onward.
    f.byteMonitor().showSentText(u"? SN\r\n"_s);
    ASSERT_TRUE(f.session().link().write("? SN\r\n"));
    // Waits until the last filled cell of row 3 is the '>' that ends the module's reply.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return f.session().monitor().cellText(3, f.session().monitor().nextColumn() - 1) ==
                   u">"_s;
        },
        5000));
    QString reply;
    for (int column = 6; column < f.session().monitor().nextColumn(); ++column)
        reply += f.session().monitor().cellText(3, column);
    // CR and LF cells read as 'CR' and 'LF', so the joined row starts with the echoed command.
    EXPECT_TRUE(reply.startsWith(u"? SNCRLF"_s)) << reply.toStdString();
    EXPECT_TRUE(reply.endsWith(u"CRLF>"_s)) << reply.toStdString();
}

TEST_F(MainFormTest, TheDeviceManagerButtonListsTheSerialDevices) {
    TVessik_MainForm& f = start();
    f.show();
    child<QPushButton>(u"SpeedButton2"_s)->click();
    auto* devices = f.findChild<QDialog*>(u"DeviceListDialog"_s);
    ASSERT_NE(devices, nullptr);
    EXPECT_TRUE(devices->isVisible());
    EXPECT_FALSE(devices->isModal()) << "the window stays usable beside it";
    // An empty list says what to do.
    EXPECT_EQ(devices->findChild<QLabel*>(u"DeviceListHint"_s)->isVisibleTo(devices),
              devices->findChild<QTableWidget*>(u"DeviceTable"_s)->rowCount() == 0);
}

// A port named on the command line is selected, and with --open opened at start; a path typed
// into the port box opens with Enter and stays listed while it exists; the path opened last is
// listed and selected again at the next start.
TEST_F(MainFormTest, PortsCanBeNamedTypedAndRemembered) {
    ASSERT_TRUE(far.isValid());
    {
        // As the fixture starts it, the far end's slave path is the current entry, and without
        // --open the port stays closed.
        TVessik_MainForm& f = start();
        auto* ports = child<QComboBox>(u"ComboBox4"_s);
        EXPECT_EQ(ports->currentData().toString(), far.slavePath());
        EXPECT_FALSE(f.session().isOpen());
        closeForm();
    }
    {
        // Built by hand to set openAtStart. The system port list is off, so the far end's path is
        // listed only through extraPorts.
        StartOptions options;
        options.settingsPath = settingsPath();
        options.programFolder = folder.path();
        options.listSystemPorts = false;
        options.extraPorts << far.slavePath();
        options.openAtStart = true;
        form = std::make_unique<TVessik_MainForm>(options);
        EXPECT_TRUE(form->session().isOpen()) << boxes.messages.join(u'|').toStdString();
        EXPECT_EQ(form->focusWidget(), child<QWidget>(u"Memo2"_s))
            << "the keyboard is the module's";
        closeForm();
    }
    PseudoTerminal another;
    ASSERT_TRUE(another.isValid());
    {
        // No port is named, so the typed path can only come from the line edit, and findData shows
        // it is not yet listed.
        TVessik_MainForm& f = startWithPort(QString());
        auto* ports = child<QComboBox>(u"ComboBox4"_s);
        ASSERT_TRUE(ports->isEditable());
        EXPECT_LT(ports->findData(another.slavePath()), 0);
        ports->lineEdit()->setText(another.slavePath());
        QTest::keyClick(ports->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(f.session().isOpen()) << boxes.messages.join(u'|').toStdString();
        EXPECT_EQ(f.session().portName(), another.slavePath());
        EXPECT_GE(ports->findData(another.slavePath()), 0) << "a typed path stays listed";
        EXPECT_EQ(ports->currentData().toString(), another.slavePath());
        EXPECT_EQ(f.focusWidget(), child<QWidget>(u"Memo2"_s)) << "typing goes on at the console";
        closeForm();
    }
    {
        // A fresh form on the same settings path with no port named can only have the path from
        // what was kept at the last close.
        startWithPort(QString());
        auto* ports = child<QComboBox>(u"ComboBox4"_s);
        EXPECT_EQ(ports->currentData().toString(), another.slavePath())
            << "the path opened last is listed and selected again";
        closeForm();
    }
}

// The port list shows names, but opens by the name each item carries: parentheses in a path
// cannot send it to the wrong port.
TEST_F(MainFormTest, APortWhosePathHoldsParenthesesOpens) {
    ASSERT_TRUE(far.isValid());
    // A symbolic link in the test folder whose name holds parentheses and which points at the far
    // end.
    const QString link = folder.filePath(u"probe (2)"_s);
    ASSERT_TRUE(QFile::link(far.slavePath(), link));
    TVessik_MainForm& f = startWithPort(link);
    auto* ports = child<QComboBox>(u"ComboBox4"_s);
    // Items show a path in parentheses after a name, so the link followed by ')' matches the end
    // of its item's text.
    ports->setCurrentIndex(ports->findText(link + u')', Qt::MatchEndsWith));
    ASSERT_GE(ports->currentIndex(), 0);
    child<QPushButton>(u"SpeedButton1"_s)->click();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
    ASSERT_TRUE(f.session().isOpen());
    // sendString adds CR LF, and bytes may arrive in pieces, so reads are gathered until the whole
    // line is there.
    ASSERT_TRUE(f.session().sendString(u"? SN"_s));
    QByteArray got;
    EXPECT_TRUE(waitUntil([&] {
        got += far.readAvailable();
        return got == "? SN\r\n";
    })) << got.toStdString();
}
