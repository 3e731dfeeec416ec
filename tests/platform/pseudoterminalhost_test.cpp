/*
 * Tests `PseudoTerminalHost`, which opens a pseudo-terminal and hands out the path of its client
 * side. A `Client` opens that path the way a program opens a serial port. Bytes the client writes
 * come back through the host's `received` signal, and `host.write` output is read by the client.
 * The tests check raw transfer in both directions, clients that come and go, output held back
 * while the client does not read, and a closed host.
 */
#include "eventwait.h"

#include <platform/pseudoterminalhost.h>

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A program that opens the terminal's client side as its serial port.
class Client {
public:
    explicit Client(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~Client() { close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool write(const QByteArray& bytes) {
        // True only if every byte was written in this one call.
        return ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    QByteArray readAvailable() {
        QByteArray bytes;
        char buffer[4096];
        ssize_t got = 0;
        // Stops on 0 or on -1, which with a non-blocking descriptor includes "nothing waiting".
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    int fd_;
};

class PseudoTerminalHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.open()) << host.errorText().toStdString();
        QObject::connect(&host, &PseudoTerminalHost::received,
                         [this](const QByteArray& bytes) { received += bytes; });
    }

    PseudoTerminalHost host;
    QByteArray received;
};

const QByteArray kLine = QStringLiteral("10 PRINT \"温度\"\r\n20 END\n").toUtf8();

TEST_F(PseudoTerminalHostTest, BytesCrossRawBothWaysWithNoEcho) {
    Client client(host.clientPath());
    ASSERT_TRUE(client.isOpen());
    // Control bytes (Ctrl+C, Ctrl+]) must arrive as plain bytes, not be turned into signals or
    // dropped.
    ASSERT_TRUE(client.write(kLine + QByteArray("\x03\x1d", 2)));
    EXPECT_TRUE(waitUntil([&] { return received == kLine + QByteArray("\x03\x1d", 2); }))
        << received.toStdString();
    host.write(kLine);
    QByteArray answered;
    EXPECT_TRUE(waitUntil([&] {
        answered += client.readAvailable();
        return answered == kLine;
    })) << "no echo of the client's bytes, no line ends translated";
}

TEST_F(PseudoTerminalHostTest, ClientsComeAndGo) {
    // Each client closes at the end of its iteration, so the second one opens after the first is
    // gone.
    for (const char* each : {"first\r", "second\r"}) {
        Client client(host.clientPath());
        ASSERT_TRUE(client.write(each));
        EXPECT_TRUE(waitUntil([&] { return received.endsWith(each); }));
    }
    EXPECT_EQ(received, "first\rsecond\r");
}

TEST_F(PseudoTerminalHostTest, OutputWaitsForAClientThatDoesNotReadAndNoneIsLost) {
    Client client(host.clientPath());
    QByteArray sent;
    // 128,890 bytes in all: ten 3-byte lines, ninety 4-byte lines, and so on up to ten thousand
    // 7-byte lines.
    for (int line = 0; line < 20000; ++line)
        sent += QByteArray::number(line) + "\r\n";
    int written = 0;
    QObject::connect(&host, &PseudoTerminalHost::bytesWritten, [&] { ++written; });
    host.write(sent);
    EXPECT_GT(host.bytesToWrite(), 0) << "more than the terminal holds";
    QByteArray got;
    EXPECT_TRUE(waitUntil([&] {
        got += client.readAvailable();
        return got.size() >= sent.size();
    }));
    EXPECT_EQ(got, sent);
    EXPECT_EQ(host.bytesToWrite(), 0);
    // More than one `bytesWritten` signal shows that the output went out in several pieces as the
    // client read.
    EXPECT_GT(written, 1);
}

TEST_F(PseudoTerminalHostTest, AClosedTerminalTakesNothingMore) {
    // Taken before `close`, which removes the path.
    const QString path = host.clientPath();
    host.close();
    host.write("lost");
    EXPECT_EQ(host.bytesToWrite(), 0);
    EXPECT_FALSE(QFile::exists(path)) << "the terminal is gone";
}

} // namespace
