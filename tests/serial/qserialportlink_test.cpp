#include "eventwait.h"
#include "pseudoterminal.h"
#include <serial/qserialportlink.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Received {
    explicit Received(SerialLink& link) {
        QObject::connect(&link, &SerialLink::dataAvailable, &link,
                         [this, &link](qint64 count) { bytes += link.read(count); });
        QObject::connect(&link, &SerialLink::connectionLost, &link, [this](const QString& reason) {
            ++losses;
            lossReason = reason;
        });
    }
    QByteArray bytes;
    int losses = 0;
    QString lossReason;
};

} // namespace

TEST(QSerialPortLink, CarriesBytesBothWaysOverAPseudoTerminal) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    QSerialPortLink link;
    Received received(link);
    ASSERT_TRUE(link.open(far.slavePath(), {115200, 8, 1, Parity::None}))
        << link.errorText().toStdString();
    EXPECT_TRUE(link.isOpen());

    const QByteArray everyByte = [] {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        return all;
    }();
    ASSERT_TRUE(far.write(everyByte));
    EXPECT_TRUE(waitUntil([&] { return received.bytes.size() >= everyByte.size(); }));
    EXPECT_EQ(received.bytes, everyByte);

    ASSERT_TRUE(link.write("LIST\r\n"));
    QByteArray atFarEnd;
    EXPECT_TRUE(waitUntil([&] {
        atFarEnd += far.readAvailable();
        return atFarEnd == "LIST\r\n";
    }));
    link.close();
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.write("x"));
}

TEST(QSerialPortLink, AVanishedFarEndClosesThePortAndIsReportedOnce) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    QSerialPortLink link;
    Received received(link);
    ASSERT_TRUE(link.open(far.slavePath(), {9600, 8, 1, Parity::None}));
    far.closeMaster();
    EXPECT_TRUE(waitUntil([&] { return received.losses > 0; }));
    EXPECT_FALSE(link.isOpen());
    // Give a loop of errors every chance to show itself.
    EXPECT_FALSE(waitUntil([&] { return received.losses > 1; }, 200));
    EXPECT_EQ(received.losses, 1);
    EXPECT_FALSE(received.lossReason.isEmpty());
}

TEST(QSerialPortLink, RefusesWhatCannotBeOpened) {
    struct Case {
        const char* name;
        QString port;
        LineParameters parameters;
    };
    PseudoTerminal far;
    const Case cases[] = {
        {"missing device", u"/dev/vessik-no-such-port"_s, {}},
        {"nine data bits", far.slavePath(), {9600, 9, 1, Parity::None}},
        {"three stop bits", far.slavePath(), {9600, 8, 3, Parity::None}},
    };
    for (const Case& c : cases) {
        QSerialPortLink link;
        EXPECT_FALSE(link.open(c.port, c.parameters)) << c.name;
        EXPECT_FALSE(link.isOpen()) << c.name;
        EXPECT_FALSE(link.errorText().isEmpty()) << c.name;
    }
}
