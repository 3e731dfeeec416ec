#include "utf8text.h"
#include <core/plot/plotfeed.h>
#include <core/plot/plotnumbers.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// "name=value" for each number, blank-separated, so a failure shows the whole reading.
std::string readings(const QString& line) {
    QStringList parts;
    for (const PlotNumber& number : plotNumbers(line))
        parts << number.name + u'=' + QString::number(number.value, 'g', 12);
    return utf8(parts.join(u' '));
}

} // namespace

TEST(PlotNumbers, ReadsTheNumbersOfALineAndNamesThem) {
    struct Case {
        QString line;
        const char* expected;
    };
    const Case cases[] = {
        // Lists: unnamed numbers are named by their place.
        {u"12, 3.5, -7"_s, "1=12 2=3.5 3=-7"},
        {u"12,3.5,-7"_s, "1=12 2=3.5 3=-7"},
        {u"0,0"_s, "1=0 2=0"},
        {u"1,5"_s, "1=1 2=5"},
        {u"10\t20"_s, "1=10 2=20"},
        // Named readings: the word just before each number.
        {u"RSSI=-71 LQI=140"_s, "RSSI=-71 LQI=140"},
        {u"T: 23.5C H: 45%"_s, "T=23.5 H=45"},
        {u"rssi -71 dBm, snr 5.5"_s, "rssi=-71 snr=5.5"},
        {u"RSSI(dBm)=-71"_s, "RSSI(dBm)=-71"},
        {u"[12] [13]"_s, "1=12 2=13"},
        {u"ADC0=512 ADC1=498"_s, "ADC0=512 ADC1=498"},
        {u"ch1 12"_s, "ch1=12"},
        {u"x=1 x=2 x=3"_s, "x=1 x#2=2 x#3=3"},
        {u"T: 12, 13"_s, "T=12 2=13"},
        {u"温度:23.5℃ 湿度:45%"_s, "温度=23.5 湿度=45"},
        {u"温度23.5"_s, "温度=23.5"},
        {u"a_very_long_name_for_a_reading_indeed=1"_s, "ame_for_a_reading_indeed=1"},
        // Signs, decimals and exponents.
        {u"+3 -4 .5 -.25 5."_s, "1=3 2=-4 3=0.5 4=-0.25 5=5"},
        {u"1.5e-3 2E+4 6.02e23"_s, "1=0.0015 2=20000 3=6.02e+23"},
        {u"3e"_s, "1=3"},
        {u"10-5"_s, "1=10 2=5"},
        {u"--5"_s, "1=-5"},
        {u"1.2.3"_s, "1=1.2"},
        {u"192.168.1.10"_s, "1=192.168"},
        {u"1e999 7"_s, "1=7"},
        // Units stay with their number and name nothing after them.
        {u"100ms 200ms"_s, "1=100 2=200"},
        {u"3.3V"_s, "1=3.3"},
        // Hexadecimal as the module's BASIC writes it; bare hexadecimal digits are no number.
        {u"$1F 0x1f 0XFF $ffff"_s, "1=31 2=31 3=255 4=65535"},
        {u"ID=$00A1"_s, "ID=161"},
        {u"VAL=$AB"_s, "VAL=171"},
        {u"0x"_s, "1=0"},
        {u"FF"_s, ""},
        // Digits inside words are no readings.
        {u"I2C ready"_s, ""},
        {u"v1.2 ok"_s, ""},
        {u"_5"_s, ""},
        // Full-width digits are text.
        {u"１２３"_s, ""},
        {u"値１=５"_s, ""},
        // Nothing to read.
        {u""_s, ""},
        {u"Ready"_s, ""},
        {u">"_s, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readings(c.line), c.expected) << utf8(c.line);
        // Lines kept unread while the plot is closed are looked at only this cheaply: it must
        // never pass over a line with a reading.
        if (*c.expected)
            EXPECT_TRUE(mayHoldPlotNumbers(c.line)) << utf8(c.line);
    }
}

TEST(PlotNumbers, ALineTakesAtMostSoManyNumbers) {
    QStringList many;
    for (int n = 0; n < 40; ++n)
        many << QString::number(n);
    const QList<PlotNumber> numbers = plotNumbers(many.join(u' '));
    ASSERT_EQ(numbers.size(), kMostNumbersPerLine);
    EXPECT_EQ(numbers.last().value, double(kMostNumbersPerLine - 1));
}

TEST(PlotFeed, PassesOverWhatTheWorkbenchAskedFor) {
    struct Case {
        const char* what;
        QByteArray sent;
        LinkFlags flags;
        bool dialogueRuns;
        QString line;
        bool reading;
    };
    const LinkFlags idle;
    const Case cases[] = {
        {"a reading", {}, idle, false, u"12, 13"_s, true},
        {"a transfer", {}, {true, false, false}, false, u"10 A=1"_s, false},
        {"a listing", {}, {false, true, false}, false, u"10 A=1"_s, false},
        {"lines sent as they are", {}, {false, false, true}, false, u"10 A=1"_s, false},
        {"the serial number asked for", {}, idle, true, u"D1-000123"_s, false},
        {"the echo of a typed line", "10 FOR I=0 TO 500\r\n", idle, false, u"10 FOR I=0 TO 500"_s,
         false},
        {"the echo behind the prompt", "20 PRINT I\r", idle, false, u">20 PRINT I"_s, false},
        {"the echo of a Japanese string", "PRINT \"温度\";1\r\n", idle, false,
         u"PRINT \"温度\";1"_s, false},
        {"an error report",
         {},
         idle,
         false,
         u"Syntax error in 20 (2026/12/13 09:44:51.480)"_s,
         false},
        {"another line after a send", "RUN\r\n", idle, false, u"12, 13"_s, true},
        {"after a bare line end", "\r\n", idle, false, u">12"_s, true},
    };
    for (const Case& c : cases) {
        PlotFeed feed;
        if (!c.sent.isEmpty())
            feed.sent(c.sent);
        EXPECT_EQ(feed.isReading(c.line, c.flags, c.dialogueRuns), c.reading) << c.what;
    }
}

TEST(PlotFeed, OnlyTheFirstLineAfterASendIsItsEcho) {
    PlotFeed feed;
    feed.sent("PRINT 5\r\n");
    EXPECT_FALSE(feed.isReading(u"PRINT 5"_s, {}, false));
    // The program prints the same text later: that is a reading.
    EXPECT_TRUE(feed.isReading(u"PRINT 5"_s, {}, false));
    // A line that is no echo uses the send up: the echo expected is not carried on.
    feed.sent("A=1\r\n");
    EXPECT_TRUE(feed.isReading(u"7"_s, {}, false));
    EXPECT_TRUE(feed.isReading(u"A=1"_s, {}, false));
}
