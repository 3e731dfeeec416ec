/*
 * Tests SimulatedLink, a SerialLink whose far end is a Dalvo1Simulator. A Listener gathers what
 * the link's signals deliver, and each test opens the port, writes, and spins the event loop until
 * the expected ending arrives. The tests cover the echo and the answer, replies delivered in
 * blocks, refused opens, and a program kept across reopening at a new speed. They also cover a
 * line that dies after a set number of bytes and reports its loss only once.
 */
#include "eventwait.h"
#include <sim/simulatedlink.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads what the link delivers, counting the separate arrivals.
struct Listener {
    explicit Listener(SimulatedLink& link) {
        QObject::connect(&link, &SerialLink::dataAvailable, &link, [this, &link](qint64 count) {
            // Each dataAvailable count must equal what is buffered, so reading count bytes drains
            // the link.
            EXPECT_EQ(count, link.bytesAvailable());
            received += link.read(count);
            ++arrivals;
        });
        QObject::connect(&link, &SerialLink::bytesSent, &link,
                         [this](qint64 count) { sent += count; });
        QObject::connect(&link, &SerialLink::connectionLost, &link, [this](const QString& reason) {
            ++losses;
            lossReason = reason;
        });
    }

    // Returns false when waitUntil gives up before the received bytes end with ending.
    bool waitFor(const QByteArray& ending) {
        return waitUntil([&] { return received.endsWith(ending); });
    }

    QByteArray received;
    int arrivals = 0;
    qint64 sent = 0;
    int losses = 0;
    QString lossReason;
};

TEST(SimulatedLink, AnswersOnThePortSim) {
    SimulatedLink link;
    Listener listener(link);
    ASSERT_TRUE(link.open(u"SIM"_s, LineParameters{}));
    EXPECT_TRUE(link.isOpen());
    ASSERT_TRUE(link.write("? SN\r\n"));
    ASSERT_TRUE(listener.waitFor(">"));
    EXPECT_EQ(listener.received.toStdString(), "? SN\r\nD1-000123\r\n>");
    // sent adds up the bytesSent reports: all 6 bytes of "? SN\r\n".
    EXPECT_EQ(listener.sent, 6);
}

TEST(SimulatedLink, BlocksArriveSeparately) {
    Dalvo1Simulator::Options options;
    // With blockSize 3 the 17 bytes of echo and answer come in pieces, and each dataAvailable adds
    // one to arrivals.
    options.blockSize = 3;
    SimulatedLink link(options);
    Listener listener(link);
    ASSERT_TRUE(link.open(u"SIM"_s, LineParameters{}));
    link.write("?SN\r");
    ASSERT_TRUE(listener.waitFor("D1-000123\r\n>"));
    EXPECT_EQ(listener.received.toStdString(), "?SN\r\nD1-000123\r\n>");
    EXPECT_GE(listener.arrivals, 3);
}

struct Refusal {
    const char* name;
    QString port;
    int baudRate;
};

// Lets gtest show a Refusal by its name in messages.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class SimulatedLinkRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SimulatedLinkRefusalTest, OpenFailsWithAReason) {
    SimulatedLink link;
    LineParameters parameters;
    parameters.baudRate = GetParam().baudRate;
    EXPECT_FALSE(link.open(GetParam().port, parameters));
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.errorText().isEmpty());
    // A link that failed to open refuses writes as well.
    EXPECT_FALSE(link.write("?SN\r"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, SimulatedLinkRefusalTest,
                         ::testing::Values(Refusal{"OtherPort", u"COM3"_s, 115200},
                                           Refusal{"DisplayName", SimulatedLink::displayName(),
                                                   115200},
                                           Refusal{"NoBaudRate", u"SIM"_s, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SimulatedLink, ProgramSurvivesReopening) {
    SimulatedLink link;
    Listener listener(link);
    ASSERT_TRUE(link.open(u"SIM"_s, LineParameters{}));
    link.write("10 A=1\r");
    ASSERT_TRUE(listener.waitFor(">"));
    link.close();
    EXPECT_FALSE(link.isOpen());

    listener.received.clear();
    // Reopened at another speed: the module keeps its program and talks at the new speed.
    LineParameters slow;
    slow.baudRate = 9600;
    ASSERT_TRUE(link.open(u"SIM"_s, slow));
    // The simulator's baud option follows the speed passed to the latest open.
    EXPECT_EQ(link.simulator().options().baud, 9600);
    link.write("LIST\r");
    ASSERT_TRUE(listener.waitFor("bytes]\r\n>"));
    // The line stored before close is still listed, followed by a size line and the prompt that
    // the wait looks for.
    EXPECT_EQ(listener.received.toStdString(), "LIST\r\n10 A=1\r\n[8 bytes]\r\n>");
}

TEST(SimulatedLink, DeadLineClosesTheLinkOnce) {
    Dalvo1Simulator::Options options;
    // With closeAfterBytes at 3, the 5 bytes written next kill the line, and nothing comes back
    // before the loss.
    options.closeAfterBytes = 3;
    SimulatedLink link(options);
    Listener listener(link);
    ASSERT_TRUE(link.open(u"SIM"_s, LineParameters{}));
    link.write("?SN\r\n");
    ASSERT_TRUE(waitUntil([&] { return listener.losses > 0; }));
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(listener.lossReason.isEmpty());
    EXPECT_FALSE(link.write("?SN\r\n"));
    // Handles any queued events, so a second connectionLost would be counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.losses, 1);
    EXPECT_TRUE(listener.received.isEmpty());

    // Plugged in again: a module just switched on, whose line dies again after 3 bytes.
    ASSERT_TRUE(link.open(u"SIM"_s, LineParameters{}));
    // Two writes of 1 and 2 bytes, 3 in all, reach the limit together after the reopen, so the
    // line dies a second time.
    link.write("?");
    link.write("SN");
    ASSERT_TRUE(waitUntil([&] { return listener.losses > 1; }));
    EXPECT_EQ(listener.losses, 2);
}

} // namespace
