#include "fakelink.h"

#include <session/devicesession.h>
#include <session/sessiontransferhost.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The link half alone: the window's half answers nothing.
class LinkOnlyHost final : public SessionTransferHost {
public:
    explicit LinkOnlyHost(DeviceSession& session)
        : SessionTransferHost(session) {}

    int consoleLineCount() const override { return 0; }
    QString consoleLine(int) const override { return {}; }
    void focusConsole() override {}
    int editorLineCount() const override { return 0; }
    QString editorLine(int) const override { return {}; }
    QStringList editorLines() const override { return {}; }
    void replaceEditorLines(const QStringList&) override {}
    QString lineNumberBoxText() const override { return {}; }
    bool leaveCommentsOut() const override { return false; }
    void loadListing(const QStringList&) override {}
    void focusEditor() override {}
    void showEditorLine(int) override {}
    void appendConsoleNote(const QString&) override {}
    void startTimer() override {}
    void stopTimer() override {}
    TransferAnswer ask(const QString&, bool) override { return TransferAnswer::Cancel; }
    void showMessage(const QString&) override {}
    void processEvents() override {}
    QString sendButtonCaption() const override { return {}; }
    void setSendButtonCaption(const QString&) override {}
    void setPanelRunning(bool) override {}
    void setProgressText(const QString&) override {}
    void setSerialNumber(const QString&) override {}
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
