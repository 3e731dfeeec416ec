#include "mainformfixture.h"

#include <ui/bytegridview.h>
#include <ui/colourpanel.h>
#include <serial/serialportcomponent.h>
#include <ui/statuslight.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

void expectClosedLook(const TVessik_MainForm& f) {
    EXPECT_EQ(f.SpeedButton1->text(), u"OPEN"_s);
    for (const ColourPanel* panel : {f.Panel1, f.Panel2, f.Panel3, f.Panel4, f.Panel5, f.Panel6})
        EXPECT_TRUE(panel->hasFaceColour()) << panel->objectName().toStdString();
    EXPECT_EQ(f.SpeedButton7->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_TRUE(f.SpeedButton3->isEnabled());
    EXPECT_FALSE(f.SpeedButton4->isEnabled());
    EXPECT_FALSE(f.ApdStatusLight1->isDriven());
    EXPECT_FALSE(f.ApdStatusLight2->isDriven());
}

} // namespace

TEST_F(MainFormTest, OpeningAndClosingAPort) {
    ASSERT_TRUE(far.isValid());
    TVessik_MainForm& f = start();
    expectClosedLook(f);
    f.putStrToSg(u"old\r\n"_s);
    f.Edit2->setText(u"stale"_s);
    f.listFlag = true;

    f.ComboBox4->setCurrentIndex(entryOf(far.slavePath()));
    f.SpeedButton1->click();
    ASSERT_TRUE(f.ApdComPort1->isOpen()) << boxes.messages.join(u'|').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(f.SpeedButton1->text(), u"CLOSE"_s);
    EXPECT_EQ(f.Panel1->colour(), QColor(Qt::green));
    EXPECT_EQ(f.Panel3->colour(), QColor(Qt::red));
    EXPECT_EQ(f.SpeedButton7->palette().color(QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(f.Panel4->colour(), QColor(Qt::yellow));
    for (const ColourPanel* panel : {f.Panel2, f.Panel5, f.Panel6})
        EXPECT_EQ(panel->colour(), QColor(Qt::green)) << panel->objectName().toStdString();
    EXPECT_FALSE(f.SpeedButton3->isEnabled());
    EXPECT_TRUE(f.SpeedButton4->isEnabled());
    EXPECT_TRUE(f.Edit2->text().isEmpty());
    EXPECT_FALSE(f.listFlag);
    EXPECT_EQ(f.comNameString, f.ComboBox4->currentText());
    EXPECT_EQ(f.byteMonitor().lastUsedColumn(), -1) << "opening clears the grid";
    EXPECT_EQ(f.sgColIndex(), 0);

    // What the module sends shows in the grid's lower rows, and the receive light goes on.
    ASSERT_TRUE(far.write(">\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.sgColIndex() == 3; }, 5000));
    EXPECT_EQ(f.byteMonitor().cellText(3, 0), u">"_s);
    EXPECT_EQ(f.byteMonitor().cellText(2, 2), u"0A"_s);
    EXPECT_TRUE(f.ApdStatusLight2->isLit());
    ASSERT_TRUE(f.ApdComPort1->write("LIST\r\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ApdStatusLight1->isLit(); }, 5000));

    f.SpeedButton1->click();
    EXPECT_FALSE(f.ApdComPort1->isOpen());
    expectClosedLook(f);
    EXPECT_EQ(f.byteMonitor().cellText(3, 0), u">"_s) << "closing leaves the grid";
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The entry last opened is chosen again after a new search.
    f.ComboBox4->setCurrentIndex(-1);
    f.SpeedButton3->click();
    EXPECT_EQ(f.ComboBox4->currentText(), f.comNameString);
}

TEST_F(MainFormTest, APortThatGoesAwayIsClosedWithOneMessage) {
    ASSERT_TRUE(far.isValid());
    TVessik_MainForm& f = start();
    f.ComboBox4->setCurrentIndex(entryOf(far.slavePath()));
    f.SpeedButton1->click();
    ASSERT_TRUE(f.ApdComPort1->isOpen());
    f.CmdMode = 201;
    f.Timer1->start();

    far.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.messages.isEmpty(); }, 5000));
    EXPECT_FALSE(QTest::qWaitFor([&] { return boxes.messages.size() > 1; }, 200));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(
        boxes.messages.first().startsWith(u"ポートとの接続が切れたため、ポートを閉じました．\r"_s));
    EXPECT_FALSE(f.ApdComPort1->isOpen());
    expectClosedLook(f);
    EXPECT_EQ(f.CmdMode, 0) << "a waiting dialogue ends with the port";
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(MainFormTest, OpeningRefusals) {
    struct Case {
        const char* name;
        QString port; // part of the entry to choose; empty chooses none
        QString baud;
        QString message;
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
        TVessik_MainForm& f = start();
        if (c.farEndGone)
            far.closeMaster();
        f.ComboBox4->setCurrentIndex(c.port.isEmpty() ? -1 : entryOf(c.port));
        f.ComboBox2->setEditText(c.baud);
        boxes.messages.clear();
        f.SpeedButton1->click();
        EXPECT_EQ(boxes.messages, QStringList({c.message}));
        EXPECT_FALSE(f.ApdComPort1->isOpen());
        expectClosedLook(f);
        closeForm();
    }
}

TEST_F(MainFormTest, TheSimulatedModuleAnswersThroughThePortList) {
    TVessik_MainForm& f = start();
    f.ComboBox4->setCurrentIndex(entryOf(u"(SIM)"_s));
    f.SpeedButton1->click();
    ASSERT_TRUE(f.ApdComPort1->isOpen());
    f.putStrToSg(u"? SN\r\n"_s);
    ASSERT_TRUE(f.ApdComPort1->write("? SN\r\n"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.byteMonitor().cellText(3, f.sgColIndex() - 1) == u">"_s; }, 5000));
    QString reply;
    for (int column = 6; column < f.sgColIndex(); ++column)
        reply += f.byteMonitor().cellText(3, column);
    EXPECT_TRUE(reply.startsWith(u"? SNCRLF"_s)) << reply.toStdString();
    EXPECT_TRUE(reply.endsWith(u"CRLF>"_s)) << reply.toStdString();
}

TEST_F(MainFormTest, TheDeviceManagerButtonListsTheSerialDevices) {
    TVessik_MainForm& f = start();
    f.show();
    f.SpeedButton2->click();
    auto* devices = f.findChild<QDialog*>(u"DeviceListDialog"_s);
    ASSERT_NE(devices, nullptr);
    EXPECT_TRUE(devices->isVisible());
    EXPECT_FALSE(devices->isModal()) << "the window stays usable beside it";
}
