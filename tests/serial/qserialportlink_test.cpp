#include "eventwait.h"
#include "pseudoterminal.h"
#include <serial/qserialportlink.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// Another program on the same device, as a terminal program holds it: its own descriptor with
// an exclusive lock.
class OtherProgram {
public:
    explicit OtherProgram(const QString& device)
        : fd_(::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~OtherProgram() { release(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Whether it gets the device to itself: it cannot when the device is held exclusively, so
    // that opening fails (EBUSY) or the lock is taken.
    bool lock() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

const QString kDeviceGone = u"デバイスが見つかりません（取り外されたか、相手側が閉じられました）"_s;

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
    // Not the system's word about whichever call failed last ("Inappropriate ioctl ...").
    EXPECT_EQ(received.lossReason.toStdString(), kDeviceGone.toStdString());
    EXPECT_EQ(link.errorText().toStdString(), kDeviceGone.toStdString());
}

TEST(QSerialPortLink, APortAnotherProgramHoldsIsBusy) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    OtherProgram terminal(far.slavePath());
    ASSERT_TRUE(terminal.lock());
    QSerialPortLink link;
    EXPECT_FALSE(link.open(far.slavePath(), {9600, 8, 1, Parity::None}));
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.errorText().toStdString(), "ポートは他のプログラムが使用中です");

    terminal.release();
    EXPECT_TRUE(link.open(far.slavePath(), {9600, 8, 1, Parity::None}))
        << link.errorText().toStdString();
}

TEST(QSerialPortLink, APortWeHoldIsBusyForOthersUntilClosed) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    QSerialPortLink link;
    ASSERT_TRUE(link.open(far.slavePath(), {9600, 8, 1, Parity::None}));
    EXPECT_FALSE(OtherProgram(far.slavePath()).lock());
    QSerialPortLink second;
    EXPECT_FALSE(second.open(far.slavePath(), {9600, 8, 1, Parity::None}));
    EXPECT_EQ(second.errorText().toStdString(), "ポートは他のプログラムが使用中です");

    link.close();
    EXPECT_TRUE(OtherProgram(far.slavePath()).lock());
}

// A front end about to send a request reads away what the module sent before, without letting
// other events run: what the system holds is there at once, and the link goes on as before.
TEST(QSerialPortLink, WhatTheSystemHoldsIsCollectedWithoutTheEventLoop) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    QSerialPortLink link;
    Received received(link);
    ASSERT_TRUE(link.open(far.slavePath(), {115200, 8, 1, Parity::None}));
    link.collectWaiting();
    EXPECT_TRUE(received.bytes.isEmpty());

    // The terminal passes the bytes on a moment after they were written; the event loop never
    // runs meanwhile, so only collecting brings them.
    const QByteArray old = "D1-OLD\r\n>";
    ASSERT_TRUE(far.write(old));
    const QDeadlineTimer deadline(5000);
    while (received.bytes.size() < old.size() && !deadline.hasExpired())
        link.collectWaiting();
    EXPECT_EQ(received.bytes, old);

    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(received.losses, 0);
    ASSERT_TRUE(far.write("? SN"));
    EXPECT_TRUE(waitUntil([&] { return received.bytes.endsWith("? SN"); }));
}
