#include "eventwait.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSerialPort>

using namespace Qt::Literals::StringLiterals;

namespace {

// dalvo1-sim run as the workbench's tests run it: a child process whose terminal is opened as
// a serial port.
class Dalvo1SimProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        port_.close();
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Starts the program; returns the terminal path it prints first, empty when it did not.
    QString start(const QStringList& arguments = {}) {
        process_.start(QString::fromUtf8(VESSIK_BIN_DIR "/dalvo1-sim"), arguments);
        if (!process_.waitForStarted(5000)) {
            return {};
        }
        waitUntil(
            [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; });
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }

    bool openPort(const QString& path) {
        port_.setPortName(path);
        port_.setBaudRate(115200);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        received_.clear();
        return port_.open(QIODevice::ReadWrite);
    }

    bool readUntil(const QByteArray& ending) {
        return waitUntil([this, &ending] {
            received_ += port_.readAll();
            return received_.endsWith(ending);
        });
    }

    // Whether the program ended by itself, cleanly, within a bounded wait.
    ::testing::AssertionResult stops() {
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(5000)) {
            return ::testing::AssertionFailure() << "still running";
        }
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
            return ::testing::AssertionFailure()
                   << "status " << process_.exitStatus() << ", code " << process_.exitCode() << ": "
                   << process_.readAllStandardError().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    QProcess process_;
    QSerialPort port_;
    QByteArray received_;
};

TEST_F(Dalvo1SimProgramTest, ServesTheModuleUntilTerminated) {
    const QString path = start({u"--baud"_s, u"115200"_s});
    ASSERT_TRUE(path.startsWith(u"/dev/"_s)) << path.toStdString();
    ASSERT_TRUE(openPort(path)) << port_.errorString().toStdString();
    port_.write("LIST\r\n");
    ASSERT_TRUE(readUntil("[0 bytes]\r\n>")) << received_.toStdString();
    EXPECT_EQ(received_.toStdString(), "LIST\r\n[0 bytes]\r\n>");

    process_.terminate();
    EXPECT_TRUE(stops());
}

// The program holds the terminal open itself, so a client may come and go.
TEST_F(Dalvo1SimProgramTest, PortCanBeClosedAndOpenedAgain) {
    const QString path = start({u"--sn"_s, u"D1-777"_s, u"--latency"_s, u"5"_s});
    ASSERT_TRUE(openPort(path));
    port_.write("10 A=1\r");
    ASSERT_TRUE(readUntil(">"));
    port_.close();

    ASSERT_TRUE(openPort(path)) << port_.errorString().toStdString();
    port_.write("?SN\rLIST\r");
    ASSERT_TRUE(readUntil("bytes]\r\n>")) << received_.toStdString();
    EXPECT_EQ(received_.toStdString(), "?SN\r\nD1-777\r\n>LIST\r\n10 A=1\r\n[8 bytes]\r\n>");
}

TEST_F(Dalvo1SimProgramTest, EndsWhenTheLineGoesDead) {
    const QString path = start({u"--close-after"_s, u"3"_s});
    ASSERT_TRUE(openPort(path));
    port_.write("LIST\r\n");
    ASSERT_TRUE(port_.waitForBytesWritten(5000));
    EXPECT_TRUE(waitUntil([this] {
        port_.readAll();
        return port_.error() != QSerialPort::NoError || !port_.isOpen();
    })) << port_.errorString().toStdString();
    EXPECT_TRUE(stops());
}

TEST_F(Dalvo1SimProgramTest, RejectsABadOption) {
    const QStringList badOptions[] = {
        {u"--latency"_s, u"soon"_s},
        {u"--baud"_s, u"fast"_s},
        {u"--baud"_s, u"-9600"_s},
        {u"--baud"_s, u"4294967296"_s},
    };
    for (const QStringList& arguments : badOptions) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        process_.start(QString::fromUtf8(VESSIK_BIN_DIR "/dalvo1-sim"), arguments);
        ASSERT_TRUE(process_.waitForFinished(5000));
        EXPECT_NE(process_.exitCode(), 0);
        EXPECT_TRUE(process_.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(process_.readAllStandardError().contains(arguments[0].toUtf8()));
    }
}

} // namespace
