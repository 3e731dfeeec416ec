#include "eventwait.h"
#include "mainformfixture.h"
#include "simprocess.h"

#include <session/connectionkeeper.h>
#include <ui/codeeditor.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A module unplugged and plugged in again: dalvo1-sim drops its line, a new one comes up on a
// new terminal, and the path the window knows (a link the test points) leads to it.
class ReconnectTest : public MainFormTest {
protected:
    // The window on the link, with the first module behind it, opened.
    void startOnLink(bool autoReconnect) {
        link = folder.filePath(u"dalvo1"_s);
        const QString first = firstSim.start({u"--close-after"_s, u"8"_s});
        ASSERT_TRUE(QFile::link(first, link));
        startWithPort(link);
        if (autoReconnect)
            child<QAction>(u"AutoReconnect"_s)->trigger();
        child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(entryOf(link));
        child<QPushButton>(u"SpeedButton1"_s)->click();
        ASSERT_TRUE(form->session().isOpen());
    }
    // The line goes dead, then the module is back on another terminal at the same path.
    void unplugAndReplug() {
        form->session().sendString(u"? SN 12345"_s);
        ASSERT_TRUE(waitUntil([&] { return !form->session().isOpen(); }));
        // The loss is reported once the window has heard of it.
        ASSERT_TRUE(waitUntil([&] {
            return !boxes.messages.isEmpty() ||
                   console()->toPlainText().contains(u"接続が切れました"_s);
        }));
        QFile::remove(link);
        const QString second = secondSim.start();
        ASSERT_TRUE(QFile::link(second, link));
    }

    QString link;
    SimProcess firstSim;
    SimProcess secondSim;
};

} // namespace

TEST_F(ReconnectTest, TheSamePortIsReopenedWhenItIsBack) {
    startOnLink(true);
    unplugAndReplug();
    EXPECT_TRUE(console()->toPlainText().contains(u"接続が切れました: "_s))
        << console()->toPlainText().toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << "nothing was running: the console says it all";
    ASSERT_TRUE(waitUntil([&] { return form->session().isOpen(); }, 10000));
    EXPECT_TRUE(console()->toPlainText().contains(u"再接続しました: "_s))
        << console()->toPlainText().toStdString();
    EXPECT_EQ(child<QPushButton>(u"SpeedButton1"_s)->text(), u"CLOSE"_s);
    // The module behind it answers.
    child<QPushButton>(u"SpeedButton8"_s)->click();
    EXPECT_TRUE(waitUntil([&] { return !child<QLineEdit>(u"Edit2"_s)->text().isEmpty(); }));
}

// A transfer cut by the loss ends with the box, and the reopened port starts nothing by itself.
TEST_F(ReconnectTest, ATransferCutByTheLossIsNotResumed) {
    startOnLink(true);
    child<CodeEditor>(u"SynEdit1"_s)->setText(u"10 A=1\r\n20 B=2\r\n30 C=3"_s);
    child<QPushButton>(u"SpeedButton4"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return !boxes.messages.isEmpty(); }))
        << console()->toPlainText().toStdString();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].startsWith(u"ポートとの接続が切れたため"_s));
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(secondSim.start(), link));
    ASSERT_TRUE(waitUntil([&] { return form->session().isOpen(); }, 10000));
    EXPECT_FALSE(form->session().dialogueUnderWay());
    EXPECT_EQ(child<QPushButton>(u"SpeedButton4"_s)->text(), u"送信"_s);
}

TEST_F(ReconnectTest, WithTheOptionOffThePortStaysClosed) {
    startOnLink(false);
    unplugAndReplug();
    EXPECT_EQ(boxes.messages.size(), 1);
    // Three rounds of looking for a lost port pass: nothing opens it.
    EXPECT_FALSE(
        waitUntil([&] { return form->session().isOpen(); }, 3 * ConnectionKeeper::kReconnectMs));
    EXPECT_FALSE(console()->toPlainText().contains(u"再接続"_s));
}

// Adapters plugged in and pulled out while the window is open: the list follows, and the entry
// the user chose stays chosen while it is there.
TEST_F(MainFormTest, ThePortListFollowsTheAdaptersPresent) {
    QList<PortEntry> present = {{u"USB Serial (ttyUSB0)"_s, u"/dev/ttyUSB0"_s}};
    StartOptions options;
    options.settingsPath = settingsPath();
    options.programFolder = folder.path();
    options.systemPorts = [&] {
        return present;
    };
    form = std::make_unique<TVessik_MainForm>(options);
    auto* ports = child<QComboBox>(u"ComboBox4"_s);
    ports->setCurrentIndex(entryOf(u"ttyUSB0"_s));
    ASSERT_GE(ports->currentIndex(), 0);

    present << PortEntry{u"USB Serial (ttyUSB1)"_s, u"/dev/ttyUSB1"_s};
    ASSERT_TRUE(waitUntil([&] { return entryOf(u"ttyUSB1"_s) >= 0; }, 5000));
    EXPECT_EQ(ports->currentData().toString(), u"/dev/ttyUSB0"_s);

    present.removeFirst();
    ASSERT_TRUE(waitUntil([&] { return entryOf(u"ttyUSB0"_s) < 0; }, 5000));
    EXPECT_EQ(ports->currentIndex(), -1) << "the chosen adapter is gone";
    EXPECT_GE(entryOf(u"SIM"_s), 0) << "the simulated module is always there";
}
