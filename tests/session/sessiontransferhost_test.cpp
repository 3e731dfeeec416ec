#include "fakelink.h"

#include <session/devicesession.h>
#include <session/sessiontransferhost.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The link half alone: the editor's and the console's half answers nothing.
class LinkOnlyHost final : public SessionTransferHost {
public:
    explicit LinkOnlyHost(DeviceSession& session)
        : SessionTransferHost(session) {}

    QStringList editorLines() const override { return {}; }
    void replaceEditorLines(const QStringList&) override {}
    QString firstLineNumberText() const override { return {}; }
    bool leaveCommentsOut() const override { return false; }
    void loadListing(const QStringList&) override {}
    void showEditorLine(int) override {}
    void appendConsoleNote(const QString&) override {}
    void startTimer() override {}
    void stopTimer() override {}
};

} // namespace

// A write the port refuses must reach the dialogue as a failure, not pass as sent.
TEST(SessionTransferHost, SaysWhetherASendWentOut) {
    FakeLink* link = nullptr;
    DeviceSession session([&link](const QString&) {
        auto fake = std::make_unique<FakeLink>();
        link = fake.get();
        return fake;
    });
    LinkOnlyHost host(session);
    ASSERT_TRUE(session.open(u"FAKE"_s, {}));

    EXPECT_TRUE(host.sendString(u"10 PRINT \"こんにちは\""_s));
    EXPECT_TRUE(host.sendRequest(u"LIST"_s));
    EXPECT_TRUE(host.sendRawBytes("10 ' コメント\r\n"_ba));
    EXPECT_FALSE(link->written.isEmpty());

    link->refusesWrites = true;
    EXPECT_FALSE(host.sendString(u"20 END"_s));
    EXPECT_FALSE(host.sendRequest(u"? SN"_s));
    EXPECT_FALSE(host.sendRawBytes("20 ' 終わり\r\n"_ba));

    link->refusesWrites = false;
    session.close();
    EXPECT_FALSE(host.sendString(u"20 END"_s));
    EXPECT_FALSE(host.sendRawBytes("20 END\r\n"_ba));
}
