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

// The dialogue moves the flags only through its host; each call must land on the session's own
// flag, or the grid and the error stop would follow the wrong request.
TEST(SessionTransferHost, FlagCallsMoveTheSessionsFlags) {
    DeviceSession session([](const QString&) { return std::make_unique<FakeLink>(); });
    LinkOnlyHost host(session);
    struct Step {
        const char* name;
        void (TransferHost::*call)();
        LinkFlags expected;
    };
    const Step steps[] = {
        {"listing", &TransferHost::beginListing, {false, true, false}},
        {"listing over", &TransferHost::endListing, {false, false, false}},
        {"transfer", &TransferHost::beginTransfer, {true, false, false}},
        {"lines going out", &TransferHost::beginSendingLines, {true, false, true}},
        {"listing while sending", &TransferHost::beginListing, {true, true, true}},
        {"all over", &TransferHost::clearFlags, {false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (host.*step.call)();
        const LinkFlags& flags = session.flags();
        EXPECT_EQ(flags.transferFlag, step.expected.transferFlag);
        EXPECT_EQ(flags.listFlag, step.expected.listFlag);
        EXPECT_EQ(flags.sendFlag, step.expected.sendFlag);
        EXPECT_EQ(&host.flags(), &session.flags());
    }
}
