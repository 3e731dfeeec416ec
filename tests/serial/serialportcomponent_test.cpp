/*
 * Checks SerialPortComponent, which builds a link for each port name through the factory it is
 * given and then acts as that link. FakeLink records the parameters and bytes it receives, and it
 * opens only if it was made to. The first test checks three things: a port opened twice calls the
 * factory once, a failed open passes on the link's error text while keeping the parameters, and
 * writes after a failed open fail. The second test connects through SerialLink's signals, so the
 * component re-emits what its current link emits.
 */
#include <serial/serialportcomponent.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A link that opens when told to and remembers what it was given.
class FakeLink : public SerialLink {
public:
    explicit FakeLink(bool opens)
        : opens_(opens) {}
    // Keeps the parameters even when the open fails, so a test can read back exactly what the
    // component passed on.
    bool open(const QString&, const LineParameters& parameters) override {
        given = parameters;
        open_ = opens_;
        return opens_;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    // Appends even while closed but reports success only while open, which is why the write to the
    // BUSY link fails.
    bool write(const QByteArray& bytes) override {
        written += bytes;
        return open_;
    }
    qint64 bytesAvailable() const override { return 0; }
    QByteArray read(qint64) override { return {}; }
    // Only a link made not to open has an error text to report.
    QString errorText() const override { return opens_ ? QString() : u"busy"_s; }

    LineParameters given;
    QByteArray written;

private:
    bool opens_;
    bool open_ = false;
};

} // namespace

TEST(SerialPortComponent, ChoosesALinkPerPortAndKeepsItForThatPort) {
    QStringList made;
    FakeLink* last = nullptr;
    SerialPortComponent port([&](const QString& name) {
        made << name;
        // Only the port named BUSY gets a link that refuses to open.
        auto link = std::make_unique<FakeLink>(name != u"BUSY"_s);
        last = link.get();
        return link;
    });

    ASSERT_TRUE(port.open(u"SIM"_s, {9600, 7, 2, Parity::Odd}));
    EXPECT_EQ(last->given.baudRate, 9600);
    EXPECT_TRUE(port.write("x"));
    port.close();
    EXPECT_FALSE(port.isOpen());
    FakeLink* simLink = last;
    // If the factory ran again here, last would point at a new link and made would gain a third
    // entry.
    ASSERT_TRUE(port.open(u"SIM"_s, {}));
    EXPECT_EQ(last, simLink) << "the same port keeps its link";
    EXPECT_EQ(simLink->written, QByteArray("x"));
    port.close();

    EXPECT_FALSE(port.open(u"BUSY"_s, {250000, 8, 1, Parity::None}));
    EXPECT_EQ(port.errorText(), u"busy"_s);
    // The failed open still records the requested parameters, so parameters() returns 250000, not
    // the earlier 9600.
    EXPECT_EQ(port.parameters().baudRate, 250000) << "the parameters stay as given";
    EXPECT_FALSE(port.write("y"));
    // SIM appears once although it was opened twice, because the factory runs only for a name it
    // has not seen.
    EXPECT_EQ(made, QStringList({u"SIM"_s, u"BUSY"_s}));
}

TEST(SerialPortComponent, ForwardsTheLinksSignals) {
    FakeLink* link = nullptr;
    SerialPortComponent port([&](const QString&) {
        auto made = std::make_unique<FakeLink>(true);
        link = made.get();
        return made;
    });
    ASSERT_TRUE(port.open(u"A"_s, {}));
    qint64 available = 0;
    QString lost;
    QObject::connect(&port, &SerialLink::dataAvailable, [&](qint64 n) { available = n; });
    QObject::connect(&port, &SerialLink::connectionLost, [&](const QString& r) { lost = r; });
    Q_EMIT link->dataAvailable(3);
    Q_EMIT link->connectionLost(u"gone"_s);
    EXPECT_EQ(available, 3);
    EXPECT_EQ(lost, u"gone"_s);
}
