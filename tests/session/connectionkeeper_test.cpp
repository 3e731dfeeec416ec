#include "eventwait.h"
#include "fakelink.h"

#include <session/connectionkeeper.h>
#include <session/devicesession.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const PortEntry kAdapter{u"USB Serial (ttyUSB0)"_s, u"ttyUSB0"_s};

// A session on a fake adapter that the test plugs in and pulls out: the port list the keeper
// watches has it or not, and pulling it out kills the line as a real adapter does.
class ConnectionKeeperTest : public ::testing::Test {
protected:
    ConnectionKeeperTest()
        : session([this](const QString&) {
            auto fake = std::make_unique<FakeLink>();
            link = fake.get();
            return fake;
        })
        , keeper(session, [this] { return present; }) {
        keeper.listPorts();
        keeper.startPortWatch();
    }

    void openAndPullOut(bool autoReconnect) {
        keeper.setAutoReconnect(autoReconnect);
        ASSERT_TRUE(keeper.open(kAdapter.portName, {9600, 8, 1, Parity::None}, kAdapter.text));
        present.clear();
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 1; }));
        link->close();
        Q_EMIT link->connectionLost(u"gone"_s);
    }

    void plugIn() {
        present = {kAdapter};
        ASSERT_TRUE(waitUntil([&] { return changes.count() == 2; }));
    }

    QList<PortEntry> present = {kAdapter};
    DeviceSession session;
    FakeLink* link = nullptr;
    ConnectionKeeper keeper;
    QSignalSpy lost{&keeper, &ConnectionKeeper::lineLost};
    QSignalSpy reopened{&keeper, &ConnectionKeeper::reopened};
    QSignalSpy changes{&keeper, &ConnectionKeeper::portsChanged};
};

TEST_F(ConnectionKeeperTest, ALostPortIsReopenedOnceItIsListedAgain) {
    openAndPullOut(true);
    ASSERT_EQ(lost.count(), 1);
    EXPECT_EQ(lost[0][0].toString(), kAdapter.text);
    EXPECT_EQ(lost[0][1].toString(), u"gone"_s);
    EXPECT_EQ(lost[0][2].value<LossOutcome>(), (LossOutcome{true, false}));
    EXPECT_FALSE(waitUntil([&] { return session.isOpen(); }, 2 * ConnectionKeeper::kReconnectMs))
        << "not while the adapter is away";

    plugIn();
    ASSERT_TRUE(waitUntil([&] { return reopened.count() == 1; }));
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(reopened[0][0].toString(), kAdapter.portName);
    EXPECT_EQ(reopened[0][1].toString(), kAdapter.text);
    EXPECT_FALSE(keeper.isReopening());
}

// A dialogue the loss cut short is reported however the port fares, and the port opened again
// starts nothing: the session is idle.
TEST_F(ConnectionKeeperTest, WorkCutByTheLossIsReportedAndNotResumed) {
    keeper.setAutoReconnect(true);
    ASSERT_TRUE(keeper.open(kAdapter.portName, {9600, 8, 1, Parity::None}, kAdapter.text));
    session.setDialogueUnderWay([] { return true; });
    session.beginTransfer();
    link->close();
    Q_EMIT link->connectionLost(u"gone"_s);
    ASSERT_EQ(lost.count(), 1);
    EXPECT_EQ(lost[0][2].value<LossOutcome>(), (LossOutcome{true, true}));
    ASSERT_TRUE(waitUntil([&] { return reopened.count() == 1; }));
    EXPECT_FALSE(session.flags().transferFlag);
}

// Waiting for the port ends with the option switched off or with the user's own open or close.
TEST_F(ConnectionKeeperTest, TheWaitingEndsWithTheUsersChoice) {
    struct Case {
        const char* name;
        std::function<void(ConnectionKeeper&)> choice;
    };
    const Case cases[] = {
        {"the option off",
         [](ConnectionKeeper& k) {
             k.setAutoReconnect(false);
         }},
        {"the user's close",
         [](ConnectionKeeper& k) {
             k.close();
         }},
        {"the user's own open",
         [](ConnectionKeeper& k) {
             k.stopReopening();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAndPullOut(true);
        ASSERT_TRUE(keeper.isReopening());
        c.choice(keeper);
        EXPECT_FALSE(keeper.isReopening());
        plugIn();
        EXPECT_FALSE(
            waitUntil([&] { return reopened.count() > 0; }, 2 * ConnectionKeeper::kReconnectMs));
        changes.clear();
        lost.clear();
    }
}

TEST_F(ConnectionKeeperTest, WithoutReconnectionALossIsReportedAndThePortStaysClosed) {
    openAndPullOut(false);
    ASSERT_EQ(lost.count(), 1);
    EXPECT_EQ(lost[0][2].value<LossOutcome>(), (LossOutcome{false, true}));
    EXPECT_FALSE(keeper.isReopening());
}

} // namespace

// With a cheap probe of the device folder, the ports are listed only when it changed (and once
// in a while in case a change did not show there).
TEST_F(ConnectionKeeperTest, WithAProbeThePortsAreListedWhenItSeesAChange) {
    int lists = 0;
    QStringList devices = {u"tty0"_s};
    ConnectionKeeper probed(session, [&] {
        ++lists;
        return present;
    });
    QSignalSpy probedChanges{&probed, &ConnectionKeeper::portsChanged};
    probed.setChangeProbe([&] { return devices; });
    probed.listPorts();
    probed.startPortWatch();
    // The first look lists them: nothing was seen of the folder before.
    ASSERT_TRUE(waitUntil([&] { return lists == 2; }, 3 * ConnectionKeeper::kPortWatchMs));
    present.clear();
    EXPECT_FALSE(waitUntil([&] { return lists > 2; }, 3 * ConnectionKeeper::kPortWatchMs))
        << "the device folder did not change";
    EXPECT_EQ(probedChanges.count(), 0);
    devices << u"ttyUSB0"_s;
    ASSERT_TRUE(
        waitUntil([&] { return probedChanges.count() == 1; }, 3 * ConnectionKeeper::kPortWatchMs));
    EXPECT_EQ(lists, 3);
}
