// Airs of one name in separate processes, met through the user's runtime folder; here the
// processes are stood in for by airs of their own in one test process.
#include "eventwait.h"

#include <sim/airbridge.h>
#include <sim/airmessage.h>
#include <sim/moduleradio.h>
#include <sim/simulatedlink.h>
#include <sim/simulatedmodules.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = ModuleRadio::LogEntry::Kind;

TEST(AirMessage, CarriesAPacketBetweenClocks) {
    AirPacket packet;
    packet.senderName = "D1 テスト";
    packet.settings = {30, 12, 62'500};
    // The explicit length of 5 keeps the leading zero byte, and the payload's own LF must not end
    // the encoded line early, so exactly one newline is expected.
    packet.payload = QByteArray("\x00\xff\r\nA", 5);
    packet.startUs = 1'500;
    packet.endUs = 992'732;
    // The two clock arguments differ by 2,000,000, which shifts the times by 2,000: 1,500 becomes
    // -500 and 992,732 becomes 990,732.
    const QByteArray line = AirMessage::encode(packet, 7'000'000);
    EXPECT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    // Read by a process whose clock began 2 ms later.
    const std::optional<AirPacket> back = AirMessage::decode(line, 9'000'000);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->senderName, packet.senderName);
    EXPECT_EQ(back->settings, packet.settings);
    EXPECT_EQ(back->payload, packet.payload);
    EXPECT_EQ(back->startUs, -500);
    EXPECT_EQ(back->endUs, 990'732);
}

TEST(AirMessage, RefusesWhatIsNoPacket) {
    for (const char* line :
         {"", "hello\n", "P 1 2 24 7 125000 41 4\n", "P 2 1 24 7 125000 41 41\n",
          "P 1 2 24 7 0 41 41\n", "P 1 2 x 7 125000 41 41\n", "P 1 2 24 7 125000 41 41 extra\n"}) {
        // A malformed line must yield nullopt rather than a partial packet, and the clock argument
        // is irrelevant here.
        EXPECT_EQ(AirMessage::decode(line, 0), std::nullopt) << line;
    }
}

// One stand-in for a process: its own air with a bridge, and a radio on it.
struct Process {
    // The bridge dereferences air, which is already set because it is declared first; reordering
    // the fields would hand the bridge a null pointer.
    explicit Process(const QString& airName, const QByteArray& name)
        : bridge(std::make_unique<AirBridge>(*air, airName))
        , radio(air, name, {}) {}

    std::shared_ptr<RadioAir> air = std::make_shared<RadioAir>();
    std::unique_ptr<AirBridge> bridge;
    ModuleRadio radio;
};

// Entries of kind Sent are the radio's own transmissions, so only any other kind counts as hearing
// from the sender.
bool heardFrom(const ModuleRadio& radio, const QByteArray& sender) {
    for (const ModuleRadio::LogEntry& entry : radio.log()) {
        if (entry.sender == sender && entry.kind != Kind::Sent) {
            return true;
        }
    }
    return false;
}

QString uniqueAirName(const char* test) {
    // The process id keeps concurrent runs on separate airs, and the test name keeps the tests in
    // one run apart.
    return u"%1-%2"_s.arg(QLatin1StringView(test)).arg(QCoreApplication::applicationPid());
}

TEST(AirBridge, ThreeProcessesHearEachOther) {
    const QString name = uniqueAirName("three");
    Process first(name, "A");
    Process second(name, "B");
    Process third(name, "C");
    EXPECT_TRUE(first.bridge->isHub());
    ASSERT_TRUE(waitUntil([&] {
        return second.bridge->isLinked() && third.bridge->isLinked() &&
               first.bridge->peerCount() == 2;
    }));
    second.radio.transmit("from B", 0);
    third.radio.transmit("from C", 0);
    EXPECT_TRUE(waitUntil([&] {
        return heardFrom(first.radio, "B") && heardFrom(first.radio, "C") &&
               heardFrom(second.radio, "C") && heardFrom(third.radio, "B");
    })) << "the one that listens passes packets on between the others";
}

TEST(AirBridge, AnotherTakesOverWhenTheOneListeningGoes) {
    const QString name = uniqueAirName("takeover");
    auto first = std::make_unique<Process>(name, "A");
    Process second(name, "B");
    Process third(name, "C");
    ASSERT_TRUE(waitUntil([&] { return first->bridge->peerCount() == 2; }));
    // Destroying the first process removes the hub, so one of the other two must become hub,
    // leaving each with exactly one peer.
    first.reset();
    ASSERT_TRUE(waitUntil([&] {
        return (second.bridge->isHub() || third.bridge->isHub()) && second.bridge->isLinked() &&
               third.bridge->isLinked() && second.bridge->peerCount() == 1 &&
               third.bridge->peerCount() == 1;
    }));
    third.radio.transmit("again", 0);
    EXPECT_TRUE(waitUntil([&] { return heardFrom(second.radio, "C"); }));
}

// The workbench's module joins the air its settings name, and moves when the name changes.
TEST(AirBridge, SimulatedLinksFollowTheAirName) {
    SimulatedModules& modules = SimulatedModules::instance();
    modules.setAirName(uniqueAirName("links"));
    SimulatedLink sender;
    Process other(modules.airName(), "other");
    ASSERT_TRUE(sender.open(u"SIM"_s, LineParameters{}));
    EXPECT_EQ(modules.openModule(), &sender);
    ASSERT_TRUE(waitUntil([&] { return other.bridge->isLinked(); }));
    QByteArray received;
    QObject::connect(&sender, &SerialLink::dataAvailable, &sender,
                     [&] { received += sender.read(sender.bytesAvailable()); });
    sender.write("TXD @(0), 3\r");
    // The prompt marks that the command finished, so the transmission has happened before the
    // other radio's log is checked.
    ASSERT_TRUE(waitUntil([&] { return received.endsWith(">"); }));
    EXPECT_TRUE(waitUntil([&] { return heardFrom(other.radio, "D1-000123"); }));

    // An empty name moves the module to a private air, so the other radio's log must not grow
    // after the next transmission.
    modules.setAirName({});
    const std::size_t heard = other.radio.log().size();
    received.clear();
    sender.write("TXD @(0), 3\r");
    ASSERT_TRUE(waitUntil([&] { return received.endsWith(">"); }));
    EXPECT_EQ(other.radio.log().size(), heard) << "a private air now";
    sender.close();
    // Closing the link must clear it as the open module.
    EXPECT_EQ(modules.openModule(), nullptr);
}

} // namespace
