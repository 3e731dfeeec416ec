// The simulator panel on the real window with its simulated port open: the pins' lamps follow the
// program, its buttons and sliders are the world outside the pins, and its air is the settings'.
#include "mainformfixture.h"
#include "simulatedport.h"

#include <sim/simulatedmodules.h>
#include <ui/consoleview.h>
#include <vessik/pinlamp.h>
#include <vessik/simulatorpanel.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>

namespace {

// Builds on MainFormTest's form; its helpers find the panel's menu action, the panel and the
// panel's parts by object name.
class SimulatorPanelTest : public MainFormTest {
protected:
    // The air name is kept in the shared SimulatedModules instance, so it is reset after each
    // test; otherwise a name set by TheAirIsTheSettings would carry over into the next test.
    void TearDown() override { SimulatedModules::instance().setAirName({}); }

    QAction* item() const { return form->findChild<QAction*>(u"SimulatorItem"_s); }

    // Triggers the item, then looks the panel up by name; a second call therefore returns the same
    // object if the window keeps only one panel.
    SimulatorPanel* openPanel() {
        item()->trigger();
        return form->findChild<SimulatorPanel*>(u"SimulatorPanel"_s);
    }

    // Searches only the panel's own children, so a widget of the main window with the same name is
    // never returned.
    template <typename T> T* part(SimulatorPanel* panel, const QString& name) {
        return panel->findChild<T*>(name);
    }
};

TEST_F(SimulatorPanelTest, TheHelpMenuOpensItWhileTheSimulatedPortIsOpen) {
    start();
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->text(), u"シミュレータ..."_s);
    EXPECT_FALSE(item()->isEnabled());
    // The item is disabled until the simulated port is open.
    ASSERT_TRUE(openSimulatedPort(*form));
    EXPECT_TRUE(item()->isEnabled());
    SimulatorPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal()) << "the window stays usable beside it";
    // Triggering the item again must not build a second panel: the same pointer has to come back.
    EXPECT_EQ(openPanel(), panel) << "one panel for the window";

    // SpeedButton1 closes the session; the panel stays open, shows its closed note and disables
    // its sliders.
    child<QPushButton>(u"SpeedButton1"_s)->click();
    ASSERT_FALSE(form->session().isOpen());
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_TRUE(part<QLabel>(panel, u"ClosedNote"_s)->isVisibleTo(panel));
    EXPECT_FALSE(part<QSlider>(panel, u"AdcSlider0"_s)->isEnabled());
}

TEST_F(SimulatorPanelTest, ALampFollowsWhatTheProgramDrives) {
    start();
    ASSERT_TRUE(openSimulatedPort(*form));
    SimulatorPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    PinLamp* lamp = part<PinLamp>(panel, u"PinLamp3"_s);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->state(), PinLamp::State::Input);
    ASSERT_TRUE(answers(*form, u"OUTP 3, 1"_s, u">"_s));
    // The lamp is updated after the program runs, not within the call, so its state is polled for
    // up to 2000 ms rather than read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lamp->state() == PinLamp::State::High; }, 2000));
    // One line with two statements: pin 3 is driven low and pin 5 gets PWM, and the expected duty
    // 0.075 is 1500 / 20000, the ratio of its last two arguments, which the duty label shows as
    // 7.5%.
    ASSERT_TRUE(answers(*form, u"OUTP 3, 0: PWM 5, 20000, 1500"_s, u">"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lamp->state() == PinLamp::State::Low; }, 2000));
    PinLamp* pwm = part<PinLamp>(panel, u"PinLamp5"_s);
    EXPECT_EQ(pwm->state(), PinLamp::State::Pwm);
    EXPECT_DOUBLE_EQ(pwm->duty(), 0.075);
    EXPECT_EQ(part<QLabel>(panel, u"PinDuty5"_s)->text(), u"7.5%"_s);
}

TEST_F(SimulatorPanelTest, ButtonsAndSlidersAreTheWorldOutside) {
    start();
    ASSERT_TRUE(openSimulatedPort(*form));
    SimulatorPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Whatever value slider 1 holds is what ADC(1) returns to the program, here 1200.
    part<QSlider>(panel, u"AdcSlider1"_s)->setValue(1200);
    EXPECT_TRUE(answers(*form, u"PRINT ADC(1)"_s, u"1200"_s));
    QToolButton* button = part<QToolButton>(panel, u"PinInput4"_s);
    EXPECT_EQ(button->text(), u"H"_s);
    // The input button starts at H and a click toggles it to L, which INP(4) then reads as 0.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), u"L"_s);
    EXPECT_TRUE(answers(*form, u"IF INP(4) = 0 THEN PRINT \"PUSHED\""_s, u"PUSHED"_s));
}

TEST_F(SimulatorPanelTest, ThePacketLogShowsWhatWentOnTheAir) {
    start();
    ASSERT_TRUE(openSimulatedPort(*form));
    SimulatorPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // TXD sends two bytes of @(0); the log entry appears later, so it is polled for its marker
    // text before it is read.
    ASSERT_TRUE(answers(*form, u"@(0) = \"HI\": TXD @(0), 2"_s, u">"_s));
    QPlainTextEdit* log = part<QPlainTextEdit>(panel, u"PacketLog"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log->toPlainText().contains(u"送信"_s); }, 2000));
    const QString line = log->toPlainText();
    EXPECT_TRUE(line.contains(u"D1-000123"_s) && line.contains(u"CH24 SF7"_s) &&
                line.contains(u"BW125"_s) && line.contains(u"31.0ms"_s))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(u"\"HI\"  48 49"_s)) << line.toStdString();
}

// The air's name comes from the settings file, can be changed in the panel, and goes back there.
TEST_F(SimulatorPanelTest, TheAirIsTheSettings) {
    // The file is written before start, since the air name is read from it while the window
    // starts.
    writeSettings("[Simulator]\nAir=lab\n");
    start();
    EXPECT_EQ(SimulatedModules::instance().airName(), u"lab"_s);
    ASSERT_TRUE(openSimulatedPort(*form));
    SimulatorPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    QLineEdit* name = part<QLineEdit>(panel, u"AirName"_s);
    EXPECT_EQ(name->text(), u"lab"_s);
    name->setText(u"実験"_s);
    // setText alone does not emit editingFinished, so the signal is emitted here as a finished
    // edit would.
    Q_EMIT name->editingFinished();
    EXPECT_EQ(SimulatedModules::instance().airName(), u"実験"_s);
    // Closing the form writes the settings; the check expects CRLF line ends in the written file.
    closeForm();
    EXPECT_TRUE(writtenSettings().contains("[Simulator]\r\nAir=実験"))
        << writtenSettings().toStdString();
}

} // namespace
