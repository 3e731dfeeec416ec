#include "eventwait.h"
#include "fakelink.h"

#include <session/devicesession.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class DeviceSessionTest : public ::testing::Test {
protected:
    DeviceSessionTest()
        : session([this](const QString&) {
            auto fake = std::make_unique<FakeLink>();
            link = fake.get();
            return fake;
        }) {
        session.setClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)); });
        QObject::connect(&session, &DeviceSession::lineReceived,
                         [this](const QString& line) { lines << line; });
        QObject::connect(&session, &DeviceSession::promptSeen,
                         [this](const QString& prompt) { lines << prompt; });
        EXPECT_TRUE(session.open(u"FAKE"_s, {}));
    }

    DeviceSession session;
    FakeLink* link = nullptr;
    QStringList lines;
};

// Whoever hears of an error report may let the session read on (the dialogue settles what is
// waiting before a request); a block arriving then must not cut into the current one.
TEST_F(DeviceSessionTest, BlocksAreHandledInArrivalOrderAcrossAnErrorReport) {
    bool pushed = false;
    QObject::connect(&session, &DeviceSession::errorLineReceived, [&] {
        if (!pushed) {
            pushed = true;
            link->push("C\r\n");
            session.settleWaiting();
        }
    });
    link->push("A error\r\nB\r\n");
    EXPECT_EQ(lines, QStringList({u"A error (2026/01/02 03:04:05.006)"_s, u"B"_s, u"C"_s}));
}

// More than one read's worth waiting: the window gets the event loop between the blocks, and
// the lines still come whole and in order.
TEST_F(DeviceSessionTest, ALongReceptionIsReadABlockPerTurnOfTheEventLoop) {
    QByteArray flood;
    QStringList expected;
    for (int n = 0; flood.size() < 150'000; ++n) {
        const QByteArray line = "10 PRINT \"行" + QByteArray::number(n) + "\"";
        flood += line + "\r\n";
        expected << QString::fromUtf8(line);
    }
    QSignalSpy blocks(&session, &DeviceSession::blockHandled);
    link->push(flood);
    EXPECT_EQ(blocks.count(), 1);
    EXPECT_LT(lines.size(), expected.size());
    ASSERT_TRUE(waitUntil([&] { return lines.size() == expected.size(); }));
    EXPECT_EQ(blocks.count(), 3);
    EXPECT_TRUE(lines == expected) << "the lines came out of order or cut";
}

TEST_F(DeviceSessionTest, TheGridRecordsTrafficOnlyOutsideTransfersAndListings) {
    session.sendString(u"? SN"_s);
    EXPECT_EQ(link->written, QByteArray("? SN\r\n"));
    EXPECT_EQ(session.monitor().cellText(0, 0), u"3F"_s);
    link->push("D1\r\n");
    EXPECT_EQ(session.monitor().cellText(3, 6), u"D"_s);

    session.resetGrid();
    session.beginListing();
    session.sendString(u"LIST"_s);
    link->push("10 A=1\r\n");
    EXPECT_EQ(session.monitor().lastUsedColumn(), -1);

    // Whoever hears of an error report may end the listing before the rest of the block is
    // recorded: what follows it shows again, from the byte after it.
    QObject::connect(&session, &DeviceSession::errorLineReceived, &session,
                     [this] { session.endListing(); });
    link->push("x error\r\nZ");
    EXPECT_FALSE(session.flags().listFlag);
    EXPECT_EQ(session.monitor().cellText(3, 0), u"LF"_s);
    EXPECT_EQ(session.monitor().cellText(3, 1), u"Z"_s);
}

TEST_F(DeviceSessionTest, SendingDropsThePendingLine) {
    link->push(">> partial");
    EXPECT_EQ(session.receiver().rxByteCount(), 10);
    session.sendString(QString());
    EXPECT_EQ(session.receiver().rxByteCount(), 0);
    link->push("\r\n");
    EXPECT_TRUE(lines.isEmpty());
}

// Before a request, whatever the module sent earlier is read away unhandled: the pending partial
// line and bytes the system still holds, error reports among them. Later bytes are handled.
TEST_F(DeviceSessionTest, ReadingAwayDropsWhatCameBeforeARequest) {
    QSignalSpy stopped(&session, &DeviceSession::errorLineReceived);
    link->push("D1-OLD\r\n>? S");
    link->hold("N\r\nD1-OLD\r\nSyntax error\r\n>");
    session.readAwayPending();
    EXPECT_EQ(link->bytesAvailable(), 0);
    EXPECT_EQ(session.receiver().rxByteCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines, QStringList{u"D1-OLD"_s});
    EXPECT_EQ(stopped.count(), 0);
    link->push("? SN\r\nD1-NEW\r\n");
    EXPECT_EQ(lines, (QStringList{u"D1-OLD"_s, u"? SN"_s, u"D1-NEW"_s}));
}

// Settling before a request handles, in order, the partial line's rest and what the system still
// holds, so the console shows it and the dialogue sees it before the request's mark.
TEST_F(DeviceSessionTest, SettlingHandlesWhatCameBeforeARequestInOrder) {
    QSignalSpy reports(&session, &DeviceSession::errorLineReceived);
    link->push("D1-OLD\r\n>? S");
    link->hold("N\r\nD1-OLD\r\nSyntax error\r\n>");
    session.settleWaiting();
    EXPECT_EQ(link->bytesAvailable(), 0);
    EXPECT_EQ(lines, (QStringList{u"D1-OLD"_s, u">? SN"_s, u"D1-OLD"_s,
                                  u"Syntax error (2026/01/02 03:04:05.006)"_s, u">"_s}));
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(DeviceSessionTest, NothingGoesOutWhileThePortIsClosed) {
    session.close();
    EXPECT_FALSE(session.sendInterrupt(ModuleInterrupt::Break));
    EXPECT_FALSE(session.sendInterrupt(ModuleInterrupt::Reset));
    EXPECT_FALSE(session.sendCommandItem(u"LIST"_s));
    EXPECT_FALSE(session.sendTypedLine(u"LIST"_s));
    EXPECT_TRUE(link->written.isEmpty());
}

// The flags go with the line. Whether the loss cut work short is the session's to say, for a
// dialogue too, though the dialogue is the front end's: the session asks it.
TEST(DeviceSessionLoss, ALostLineEndsWhateverRan) {
    struct Case {
        const char* name;
        bool dialogueUnderWay;
        bool transferFlag;
        bool workCut;
    };
    const Case cases[] = {
        {"nothing ran", false, false, false},
        {"a dialogue waited for the module", true, false, true},
        {"a transfer sent its lines", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLink* link = nullptr;
        DeviceSession session([&link](const QString&) {
            auto fake = std::make_unique<FakeLink>();
            link = fake.get();
            return fake;
        });
        ASSERT_TRUE(session.open(u"FAKE"_s, {}));
        session.setDialogueUnderWay([&c] { return c.dialogueUnderWay; });
        if (c.transferFlag)
            session.beginTransfer();
        QSignalSpy lost(&session, &DeviceSession::lost);
        Q_EMIT link->connectionLost(u"gone"_s);
        EXPECT_EQ(lost.count(), 1);
        EXPECT_FALSE(session.flags().transferFlag);
        EXPECT_EQ(session.workCutByLoss(), c.workCut);
    }
}

} // namespace
