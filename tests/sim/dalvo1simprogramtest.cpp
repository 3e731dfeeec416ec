/*
 * Runs the dalvo1-sim executable as a child process through SimProcess and talks to it like a
 * device on a serial port, at the path that start returns. Some tests also open its control
 * channel, a local socket whose path the program writes as a line on standard output. The fixture
 * holds one process, one port and the bytes read so far: openPort resets those bytes, readUntil
 * accumulates them, and stops checks that the process ended cleanly. Each test starts the program,
 * opens the port, writes and reads, and usually ends with terminate followed by stops.
 */
#include "eventwait.h"
#include "simprocess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// dalvo1-sim run as the workbench's tests run it: a child process whose terminal is opened as
// a serial port.
class Dalvo1SimProgramTest : public ::testing::Test {
protected:
    // Closes the port before the fixture's members are destroyed, whether or not the test closed
    // it.
    void TearDown() override { port_.close(); }

    bool openPort(const QString& path) {
        port_.setPortName(path);
        port_.setBaudRate(115200);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        // Clearing here means that after a reopen, received_ holds only what came back on the new
        // connection.
        received_.clear();
        return port_.open(QIODevice::ReadWrite);
    }

    bool readUntil(const QByteArray& ending) {
        return waitUntil([this, &ending] {
            // Each poll appends whatever has arrived; success needs the accumulated bytes to end
            // with the given ending, not merely contain it.
            received_ += port_.readAll();
            return received_.endsWith(ending);
        });
    }

    // Whether the program ended by itself, cleanly, within a bounded wait.
    ::testing::AssertionResult stops() {
        QProcess& process = sim_.process();
        // waitForFinished returns false for a process that has already finished, so it is called
        // only while the process still runs.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(5000)) {
            return ::testing::AssertionFailure() << "still running";
        }
        // A crash or any non-zero exit code fails the test, with the program's standard error
        // attached.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            return ::testing::AssertionFailure()
                   << "status " << process.exitStatus() << ", code " << process.exitCode() << ": "
                   << process.readAllStandardError().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    SimProcess sim_;
    QSerialPort port_;
    QByteArray received_;
};

TEST_F(Dalvo1SimProgramTest, ServesTheModuleUntilTerminated) {
    const QString path = sim_.start({u"--baud"_s, u"115200"_s});
    ASSERT_TRUE(path.startsWith(u"/dev/"_s)) << path.toStdString();
    ASSERT_TRUE(openPort(path)) << port_.errorString().toStdString();
    port_.write("LIST\r\n");
    // "LIST\r\n" gets a single echoed line and a single prompt: the LF after the CR adds no empty
    // line.
    ASSERT_TRUE(readUntil("[0 bytes]\r\n>")) << received_.toStdString();
    EXPECT_EQ(received_.toStdString(), "LIST\r\n[0 bytes]\r\n>");

    // terminate asks the program to end, and stops then requires it to exit with code 0.
    sim_.process().terminate();
    EXPECT_TRUE(stops());
}

// The program holds the terminal open itself, so a client may come and go.
TEST_F(Dalvo1SimProgramTest, PortCanBeClosedAndOpenedAgain) {
    const QString path = sim_.start({u"--sn"_s, u"D1-777"_s, u"--latency"_s, u"5"_s});
    ASSERT_TRUE(openPort(path));
    port_.write("10 A=1\r");
    ASSERT_TRUE(readUntil(">"));
    port_.close();

    ASSERT_TRUE(openPort(path)) << port_.errorString().toStdString();
    port_.write("?SN\rLIST\r");
    ASSERT_TRUE(readUntil("bytes]\r\n>")) << received_.toStdString();
    // received_ was cleared on reopening, so the expected text starts at "?SN". The line stored
    // before the close is still listed; its 8 bytes are "10 A=1" plus CR LF.
    EXPECT_EQ(received_.toStdString(), "?SN\r\nD1-777\r\n>LIST\r\n10 A=1\r\n[8 bytes]\r\n>");
}

TEST_F(Dalvo1SimProgramTest, EndsWhenTheLineGoesDead) {
    // With --close-after 3, the line goes dead within the 6 bytes of "LIST\r\n".
    const QString path = sim_.start({u"--close-after"_s, u"3"_s});
    ASSERT_TRUE(openPort(path));
    port_.write("LIST\r\n");
    ASSERT_TRUE(port_.waitForBytesWritten(5000));
    // Draining the port on each poll lets the cut line show up as an error or a closed port.
    EXPECT_TRUE(waitUntil([this] {
        port_.readAll();
        return port_.error() != QSerialPort::NoError || !port_.isOpen();
    })) << port_.errorString().toStdString();
    EXPECT_TRUE(stops());
}

TEST_F(Dalvo1SimProgramTest, RejectsABadOption) {
    // Each option must make the program exit non-zero, print no port path on standard output, and
    // name the option on standard error. 4294967296 is 2^32; pins run from 0 to 15 and take 0 or
    // 1, ADC values end at 4095 and channels at 3. A store naming the executable file is also
    // rejected.
    const QStringList badOptions[] = {
        {u"--latency"_s, u"soon"_s},
        {u"--baud"_s, u"fast"_s},
        {u"--baud"_s, u"-9600"_s},
        {u"--baud"_s, u"4294967296"_s},
        {u"--pin"_s, u"16=1"_s},
        {u"--pin"_s, u"4=2"_s},
        {u"--pin"_s, u"4"_s},
        {u"--adc"_s, u"1=4096"_s},
        {u"--adc"_s, u"4=0"_s},
        {u"--loss"_s, u"2"_s},
        {u"--rssi"_s, u"loud"_s},
        {u"--seed"_s, u"-1"_s},
        {u"--store"_s, QStringLiteral(VESSIK_BIN_DIR "/dalvo1-sim")},
    };
    for (const QStringList& arguments : badOptions) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // The shared QProcess is started directly, without sim_.start, and is reused on each pass
        // once the previous run has finished.
        sim_.process().start(QString::fromUtf8(VESSIK_BIN_DIR "/dalvo1-sim"), arguments);
        ASSERT_TRUE(sim_.process().waitForFinished(5000));
        EXPECT_NE(sim_.process().exitCode(), 0);
        EXPECT_TRUE(sim_.process().readAllStandardOutput().isEmpty());
        EXPECT_TRUE(sim_.process().readAllStandardError().contains(arguments[0].toUtf8()));
    }
}

} // namespace

namespace {

// A second dalvo1-sim beside the fixture's, with its own port (closed before the program ends).
struct SecondModule {
    SimProcess sim;
    // Declared after sim, the port is destroyed first, so it is closed before the program ends.
    QSerialPort port;
};

// A line to the control channel and its answer.
QByteArray ask(QLocalSocket& control, const QByteArray& line) {
    // The '\n' ends the request, and flush pushes it out before the wait.
    control.write(line + '\n');
    control.flush();
    QByteArray answer;
    waitUntil([&] {
        answer += control.readAll();
        return answer.endsWith('\n');
    });
    // trimmed drops the answer's newline; if the wait fails, whatever partial answer arrived is
    // returned instead.
    return answer.trimmed();
}

} // namespace

// The second line names the control channel, which reads and sets the pins as the program runs.
TEST_F(Dalvo1SimProgramTest, ItsControlChannelPressesButtons) {
    // The inputs start at pin 4 low and ADC 1 at 1200, printed together as "01200".
    const QString path = sim_.start({u"--pin"_s, u"4=0"_s, u"--adc"_s, u"1=1200"_s});
    ASSERT_TRUE(waitUntil([this] { return sim_.process().canReadLine(); }));
    // The control channel's path arrives as a line on standard output and is trimmed of its line
    // end.
    const QString controlPath = QString::fromLocal8Bit(sim_.process().readLine()).trimmed();
    QLocalSocket control;
    control.connectToServer(controlPath);
    ASSERT_TRUE(control.waitForConnected(5000)) << controlPath.toStdString();
    ASSERT_TRUE(openPort(path));

    port_.write("PRINT INP(4); ADC(1)\r");
    ASSERT_TRUE(readUntil(">"));
    EXPECT_EQ(received_.toStdString(), "PRINT INP(4); ADC(1)\r\n01200\r\n>");
    EXPECT_EQ(ask(control, "pin 4"), "in 0");
    EXPECT_EQ(ask(control, "pin 4=1"), "ok");
    EXPECT_EQ(ask(control, "adc 1 = 4095"), "ok");
    received_.clear();
    port_.write("OUTP 3, 1: PRINT INP(4); ADC(1)\r");
    ASSERT_TRUE(readUntil(">"));
    // After the control channel set pin 4 to 1 and ADC 1 to 4095, BASIC prints "14095". Its OUTP
    // 3, 1 then shows on the control side as "out 1".
    EXPECT_EQ(received_.toStdString(), "OUTP 3, 1: PRINT INP(4); ADC(1)\r\n14095\r\n>");
    EXPECT_EQ(ask(control, "pin 3"), "out 1");
    EXPECT_EQ(ask(control, "pin"), "error: pin N or pin N=0|1, N from 0 to 15");

    sim_.process().terminate();
    EXPECT_TRUE(stops());
    EXPECT_FALSE(QFile::exists(controlPath)) << "the socket goes with the program";
}

// Two programs on one air: a packet sent at SF12 holds the sender about a second, and the
// receiver counts its bytes and reports a negative strength.
TEST_F(Dalvo1SimProgramTest, TwoProgramsShareAnAir) {
    // The air's name carries this test process's id, so test runs at the same time use different
    // airs.
    const QString air = u"test-%1"_s.arg(QCoreApplication::applicationPid());
    const QString senderPath = sim_.start({u"--air"_s, air, u"--sn"_s, u"D1-1"_s});
    SecondModule receiver;
    // The receiver's port is opened with QSerialPort's default settings, not through openPort.
    receiver.port.setPortName(receiver.sim.start({u"--air"_s, air, u"--sn"_s, u"D1-2"_s}));
    ASSERT_TRUE(receiver.port.open(QIODevice::ReadWrite));
    ASSERT_TRUE(openPort(senderPath));

    QByteArray heard;
    // Accumulates the receiver's bytes and reports whether they end with the prompt.
    const auto receiverAnswers = [&] {
        heard += receiver.port.readAll();
        return heard.endsWith(">");
    };
    receiver.port.write("SF 12: N = RXD(@(0), 5000): PRINT N; RSSI()\r");
    // The echo of the line's end comes once the module has taken the line and listens.
    ASSERT_TRUE(waitUntil([&] {
        receiverAnswers();
        return heard.endsWith("\r\n");
    }));
    // Times the sender's line from its write until its prompt returns.
    QElapsedTimer clock;
    clock.start();
    port_.write("SF 12: @(0) = \"こ\": TXD @(0), 10\r");
    ASSERT_TRUE(readUntil(">"));
    EXPECT_GE(clock.elapsed(), 900) << "a 10-byte packet at SF12 is 991 ms on the air";
    ASSERT_TRUE(waitUntil(receiverAnswers, 6000)) << heard.toStdString();
    // After the printed line come CR LF and ">", so the answer is the second piece from the end
    // when split on '\n'.
    const QList<QByteArray> lines = heard.split('\n');
    ASSERT_GE(lines.size(), 2);
    const QByteArray answer = lines.at(lines.size() - 2).trimmed();
    // PRINT N; RSSI() puts no blank between the values, so a count of 10 followed by a negative
    // strength reads "10-".
    EXPECT_TRUE(answer.startsWith("10-")) << heard.toStdString();
}

// With --store the flash survives the program: the program saved and the line AUTO runs from at
// power-on.
TEST_F(Dalvo1SimProgramTest, TheStoreKeepsTheFlashAcrossARestart) {
    // The temporary folder holds the store file and goes away at the end of the test.
    QTemporaryDir folder;
    const QString store = folder.filePath(u"flash.txt"_s);
    ASSERT_TRUE(openPort(sim_.start({u"--store"_s, store})));
    // NEW empties the working program after SSAVE and AUTO 10, so the LIST that follows shows "[0
    // bytes]".
    port_.write("10 OUTP 3, 1 ' 点灯\rSSAVE\rAUTO 10\rNEW\rLIST\r");
    ASSERT_TRUE(readUntil("[0 bytes]\r\n>")) << received_.toStdString();
    port_.close();
    sim_.process().terminate();
    // ASSERT ensures the first program has ended before a second one opens the same store.
    ASSERT_TRUE(stops());

    const QString path = sim_.start({u"--store"_s, store});
    ASSERT_TRUE(waitUntil([this] { return sim_.process().canReadLine(); }));
    QLocalSocket control;
    control.connectToServer(QString::fromLocal8Bit(sim_.process().readLine()).trimmed());
    ASSERT_TRUE(control.waitForConnected(5000));
    EXPECT_TRUE(waitUntil([&] { return ask(control, "pin 3") == "out 1"; }))
        << "the program ran at power-on";
    // Input typed while a program runs is not taken as a command, so the port is opened only after
    // the program has ended.
    ASSERT_TRUE(waitUntil([&] { return ask(control, "running") == "0"; }));
    ASSERT_TRUE(openPort(path));
    port_.write("LIST\r");
    ASSERT_TRUE(readUntil("bytes]\r\n>")) << received_.toStdString();
    // The listing must contain the saved line with its comment bytes unchanged across the restart.
    EXPECT_TRUE(received_.contains("10 OUTP 3, 1 ' \xe7\x82\xb9\xe7\x81\xaf\r\n"))
        << received_.toStdString();
}
