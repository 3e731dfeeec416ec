// Simulated modules on one air, on the simulated clock: what a packet costs in time, who hears
// it, and what collisions, loss and the radio's settings do to it.
#include <sim/modulerack.h>
#include <sim/radioair.h>
#include <sim/radiosettings.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = ModuleRadio::LogEntry::Kind;

std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

TEST(Airtime, ChirpSpreadSpectrumTimeOnAir) {
    struct Case {
        int sf;
        int bandwidthHz;
        int payload;
        qint64 us;
    };
    const Case cases[] = {
        {7, 125'000, 10, 41'216},   // 41.2 ms
        {12, 125'000, 10, 991'232}, // 991.2 ms: a symbol of 32.8 ms, the low-rate mode on
        {7, 125'000, 20, 56'576},      {9, 125'000, 1, 103'424},
        {10, 125'000, 10, 288'768}, // a symbol of 8.2 ms: the low-rate mode off
        {11, 125'000, 10, 577'536}, // 16.4 ms: on
        {12, 125'000, 255, 9'019'392}, {7, 500'000, 10, 10'304},
        {7, 125'000, 0, 25'856}, // the header alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "SF" << c.sf << " " << c.bandwidthHz << " Hz " << c.payload << " bytes");
        EXPECT_EQ(airtimeUs({24, c.sf, c.bandwidthHz}, c.payload), c.us);
    }
}

TEST(Airtime, BandwidthInWholeKilohertz) {
    EXPECT_EQ(RadioSettings::bandwidthFromKhz(125), 125'000);
    EXPECT_EQ(RadioSettings::bandwidthFromKhz(62), 62'500);
    EXPECT_EQ(RadioSettings::bandwidthFromKhz(7), 7'800);
    EXPECT_EQ(RadioSettings::bandwidthFromKhz(100), std::nullopt);
    EXPECT_EQ(RadioSettings::bandwidthFromKhz(0), std::nullopt);
}

// A rack of modules, each typed at as a host would.
class AirTest : public ::testing::Test {
protected:
    void addModules(int count, Dalvo1Simulator::Options options = {}) {
        for (int i = 0; i < count; ++i) {
            rack_.add(options);
        }
    }
    void type(std::size_t module, const QByteArray& line) { rack_.send(module, line + '\r'); }
    // Runs the clock on and returns what the module printed, its typed lines' echo left out.
    std::string printed(std::size_t module) {
        QByteArray out = rack_.takeOutput(module);
        return text(out.mid(out.indexOf('\n') + 1));
    }
    const std::deque<ModuleRadio::LogEntry>& log(std::size_t module) {
        return rack_.module(module).hardware().radio().log();
    }

    ModuleRack rack_;
};

// TXD holds the program for the packet's time on air: the prompt after a typed TXD comes once
// the packet has left.
TEST_F(AirTest, TxdReturnsAfterTheTimeOnAir) {
    struct Case {
        const char* settings;
        qint64 ms;
    };
    for (const Case c : {Case{"SF 7", 42}, Case{"SF 12", 992}, Case{"SF 12:BW 500", 248}}) {
        SCOPED_TRACE(c.settings);
        ModuleRack rack;
        Dalvo1Simulator& module = rack.add();
        rack.send(0, QByteArray(c.settings) + '\r');
        rack.takeOutput(0);
        rack.send(0, "TXD @(0), 10\r");
        const qint64 sent = rack.nowMs();
        EXPECT_EQ(text(rack.takeOutput(0)), "TXD @(0), 10\r\n");
        rack.runUntil(sent + c.ms - 1);
        EXPECT_TRUE(module.isRunning());
        EXPECT_EQ(text(rack.takeOutput(0)), "");
        rack.runUntil(sent + c.ms);
        EXPECT_EQ(text(rack.takeOutput(0)), ">");
    }
}

TEST_F(AirTest, PingPong) {
    addModules(2);
    type(1, "10 N=RXD(@(0),3000):IF N=0 THEN 10");
    type(1, "20 @(0)=\"PONG\":TXD @(0),4:C=C+1:IF C<5 THEN 10");
    type(0, "10 @(0)=\"PING\":TXD @(0),4");
    type(0, "20 N=RXD(@(0),3000):PRINT N;\" \";@(0);@(3);\" \";RSSI()");
    type(0, "30 R=R+1:IF R<5 THEN 10");
    rack_.takeOutput(0);
    rack_.takeOutput(1);
    type(1, "RUN");
    type(0, "RUN");
    rack_.runFor(10'000);
    EXPECT_FALSE(rack_.module(0).isRunning());
    EXPECT_FALSE(rack_.module(1).isRunning());
    const std::string out = printed(0);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5) << out;
    EXPECT_EQ(out.substr(0, 8), "4 8071 -") << out;
    EXPECT_EQ(printed(1), ">");
}

// Only a module on the same channel, spreading factor and bandwidth hears the packet.
TEST_F(AirTest, SettingsMustAgree) {
    struct Case {
        const char* receiver;
        int received;
    };
    const Case cases[] = {
        {"CH 24", 1}, {"CH 25", 0}, {"SF 8", 0}, {"BW 250", 0}, {"CH 24:SF 7:BW 125", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        ModuleRack rack;
        rack.add();
        rack.add();
        rack.send(1, QByteArray(c.receiver) + ":N=RXD(@(0),500):PRINT N\r");
        rack.runFor(10);
        rack.send(0, "TXD @(0),1\r");
        rack.runFor(1000);
        EXPECT_TRUE(rack.takeOutput(1).endsWith("\r\n" + QByteArray::number(c.received) + "\r\n>"));
        const ModuleRadio::LogEntry& entry = rack.module(1).hardware().radio().log().front();
        EXPECT_EQ(entry.kind, c.received ? Kind::Received : Kind::OtherSettings);
        EXPECT_EQ(entry.sender, "D1-000123");
    }
}

// A receiver must hear the packet from its start: one that began listening later misses it.
TEST_F(AirTest, ListeningLateMissesThePacket) {
    addModules(2);
    type(1, "SF 12");
    type(0, "SF 12:TXD @(0),10");
    rack_.runFor(100);
    type(1, "N=RXD(@(0),3000):PRINT N");
    rack_.runFor(4000);
    const QByteArray out = rack_.takeOutput(1);
    EXPECT_TRUE(out.endsWith("\r\n0\r\n>")) << out.toStdString();
    EXPECT_EQ(log(1).front().kind, Kind::NotListening);
}

// Two packets that overlap on one channel are both lost, whatever their spreading factors; one
// after the other they both arrive.
TEST_F(AirTest, OverlappingPacketsCollide) {
    struct Case {
        const char* second;
        qint64 gapMs;
        std::string heardFirst;
        std::string heardSecond;
    };
    const Case cases[] = {
        {"TXD @(0),5", 10, "0", "0"},
        {"SF 8:TXD @(0),5", 10, "0", "0"},
        {"CH 25:TXD @(0),5", 10, "5", "0"},
        {"TXD @(0),5", 100, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        ModuleRack rack;
        for (int i = 0; i < 4; ++i) {
            rack.add();
        }
        // Two receivers, the second with the second sender's settings.
        rack.send(2, "N=RXD(@(0),1000):PRINT N\r");
        rack.send(3,
                  QByteArray(c.second).replace(":TXD @(0),5", "") + ":N=RXD(@(0),1000):PRINT N\r");
        rack.runFor(1);
        rack.send(0, "TXD @(0),5\r");
        rack.runFor(c.gapMs);
        rack.send(1, QByteArray(c.second) + '\r');
        rack.runFor(2000);
        EXPECT_TRUE(rack.takeOutput(2).endsWith("\r\n" + c.heardFirst + "\r\n>"));
        if (!QByteArray(c.second).startsWith("CH")) {
            EXPECT_TRUE(rack.takeOutput(3).endsWith("\r\n" + c.heardSecond + "\r\n>"));
        }
    }
}

// Ten modules on one air: one sends, nine listen, and all nine hear it with their own noise.
TEST_F(AirTest, TenModulesHearOneSender) {
    addModules(10);
    for (std::size_t i = 1; i < 10; ++i) {
        type(i, "N=RXD(@(0),2000):PRINT N;\" \";RSSI()");
    }
    rack_.runFor(5);
    type(0, "@(0)=\"HELLO\":TXD @(0),5");
    rack_.runFor(3000);
    for (std::size_t i = 1; i < 10; ++i) {
        const QList<QByteArray> words = QByteArray::fromStdString(printed(i)).split(' ');
        ASSERT_EQ(words.size(), 2) << i;
        EXPECT_EQ(words[0], "5");
        const int rssi = words[1].chopped(3).toInt();
        EXPECT_GE(rssi, -62);
        EXPECT_LE(rssi, -58);
    }
}

// The loss drops packets at random, the same ones for the same seed.
TEST_F(AirTest, LossIsRandomButRepeatable) {
    const auto received = [](double loss, quint64 seed) {
        ModuleRack rack;
        rack.add();
        rack.add({.lossProbability = loss, .seed = seed});
        // The receiver listens until five seconds pass in silence.
        rack.send(1, "10 N=RXD(@(0),5000):IF N=0 THEN 30\r20 C=C+1:GOTO 10\r30 PRINT C\rRUN\r");
        rack.send(0, "10 TXD @(0),1:DELAY 100:R=R+1:IF R<100 THEN 10\rRUN\r");
        rack.runFor(30'000);
        const QByteArray out = rack.takeOutput(1);
        return out.mid(out.lastIndexOf("RUN\r\n") + 5).chopped(3).toInt();
    };
    EXPECT_EQ(received(0, 1), 100);
    const int half = received(0.5, 7);
    EXPECT_GT(half, 30);
    EXPECT_LT(half, 70);
    EXPECT_EQ(received(0.5, 7), half);
    EXPECT_EQ(received(1, 7), 0);
}

TEST_F(AirTest, RssiIsTheStrengthGivenWithALittleNoise) {
    rack_.add();
    rack_.add({.rssiDbm = -95, .seed = 3});
    type(1, "PRINT RSSI()");
    type(1, "10 N=RXD(@(0),1000):IF N THEN PRINT RSSI():GOTO 10\rRUN");
    type(0, "10 TXD @(0),1:DELAY 100:R=R+1:IF R<20 THEN 10\rRUN");
    rack_.runFor(10'000);
    const QList<QByteArray> lines = rack_.takeOutput(1).split('\n');
    EXPECT_EQ(lines.at(1), "0\r") << "nothing received yet";
    int seen = 0;
    for (const QByteArray& line : lines) {
        bool ok = false;
        const int rssi = line.trimmed().toInt(&ok);
        if (ok && rssi != 0) {
            ++seen;
            EXPECT_GE(rssi, -97);
            EXPECT_LE(rssi, -93);
        }
    }
    EXPECT_EQ(seen, 20);
}

// However long the modules talk, the air keeps only the packets that can still overlap one
// being received.
TEST_F(AirTest, TheAirForgetsOldPackets) {
    addModules(3);
    type(0, "10 TXD @(0),20:GOTO 10\rRUN");
    type(1, "10 DELAY 30:TXD @(0),20:GOTO 10\rRUN");
    type(2, "10 N=RXD(@(0),100):GOTO 10\rRUN");
    rack_.runFor(60'000);
    EXPECT_LE(rack_.air()->packetsKept(), 60u);
    EXPECT_EQ(rack_.module(2).hardware().radio().log().size(), ModuleRadio::kLogEntries);
}

// A module that leaves the air is told of nothing more; a break ends its listening.
TEST(RadioAir, MembersComeAndGo) {
    const auto air = std::make_shared<RadioAir>();
    {
        ModuleRadio first(air, "A", {});
        ModuleRadio second(air, "B", {});
        EXPECT_EQ(air->memberCount(), 2u);
        second.listen(0, 1'000'000);
        first.transmit("x", 10);
        EXPECT_EQ(second.nextEventUs(), 10 + airtimeUs({}, 1));
        second.stopListening();
        EXPECT_EQ(second.nextEventUs(), std::nullopt);
        EXPECT_EQ(second.log().back().kind, Kind::Missed);
    }
    EXPECT_EQ(air->memberCount(), 0u);
}

} // namespace
