#include "scriptedtransferhost.h"

#include <utf8text.h>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

namespace {

const QStringList kThreeLines = {u"10 A=1"_s, u"20 PRINT \">\""_s, u"30 B=2 '行"_s};

// Device-paced sending: the module's prompt, not the tick, sends the next line.
class PacedTransfer : public DialogueFixture {
protected:
    void SetUp() override {
        host.editor = kThreeLines;
        dialogue->setDevicePaced(true, 50);
    }
    // The module answers what was sent last: the echo (if any), then its prompt.
    void prompt(const QStringList& lines) {
        answer(lines);
        dialogue->promptArrived();
    }
    // "送信" up to "NEW" answered, without a single tick.
    void start() {
        dialogue->send();
        prompt({u">"_s});
        ASSERT_EQ(lastSent(), "EDIT 1\r\n");
        prompt({u"EDIT 1"_s, u">>"_s});
        ASSERT_EQ(lastSent(), "NEW\r\n");
    }
    void expectIdle() {
        EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
        EXPECT_EQ(utf8(host.caption), utf8(kSendCaption.text()));
        EXPECT_FALSE(host.linkFlags.transferFlag);
        EXPECT_FALSE(host.timer);
    }
};

} // namespace

TEST_F(PacedTransfer, EachPromptSendsTheNextLineOnceAndInOrder) {
    start();
    prompt({u"NEW"_s});
    EXPECT_EQ(lastSent(), "10 A=1\r\n");
    // A second notice of the same prompt sends nothing more.
    dialogue->promptArrived();
    EXPECT_EQ(host.sent.size(), 4);
    prompt({u"10 A=1"_s});
    // The echo of a line holding ">" is an echo, not a prompt.
    EXPECT_EQ(lastSent(), "20 PRINT \">\"\r\n");
    prompt({u"20 PRINT \">\""_s});
    EXPECT_EQ(lastSent(), QByteArray("30 B=2 '行\r\n"));
    EXPECT_EQ(host.progressShown, QString());
    expectIdle();
    EXPECT_TRUE(host.messages.isEmpty());
}

// A prompt split across two reads shows as two ">" lines; the second half, arriving after the
// next line went out, is no answer to that line.
TEST_F(PacedTransfer, SecondHalfOfASplitPromptIsNoAnswer) {
    start();
    prompt({u"NEW"_s, u">"_s});
    ASSERT_EQ(lastSent(), "10 A=1\r\n");
    prompt({u">"_s});
    EXPECT_EQ(host.sent.size(), 4);
    prompt({u"10 A=1"_s, u">"_s});
    EXPECT_EQ(lastSent(), "20 PRINT \">\"\r\n");
}

TEST_F(PacedTransfer, ModuleThatFallsSilentEndsWithTheNoAnswerMessage) {
    start();
    prompt({u"NEW"_s});
    ASSERT_EQ(lastSent(), "10 A=1\r\n");
    // 50 ms ticks: one tick and two seconds' worth are allowed, the next one ends it.
    for (int i = 0; i < 1 + TransferDialogue::kAnswerGraceMs / 50; ++i) {
        ASSERT_TRUE(tick());
        ASSERT_TRUE(host.messages.isEmpty()) << i;
    }
    // The echo alone, without its prompt, is not enough either.
    answer({u"10 A=1"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.messages, QStringList{kNoAnswer});
    EXPECT_EQ(host.sent.size(), 4);
    expectIdle();
}

// The report comes before its block's prompt is looked at: the prompt sends nothing more.
TEST_F(PacedTransfer, AnErrorReportStopsBeforeThePromptAfterIt) {
    start();
    prompt({u"NEW"_s});
    prompt({u"10 A=1"_s});
    answer({u"20 PRINT \">\""_s, u"Syntax error in 20"_s});
    dialogue->errorLineReceived(u"Syntax error in 20"_s);
    prompt({u">>"_s});
    EXPECT_EQ(host.messages, QStringList{u"Syntax error in 20\r送信を中止しました．"_s});
    EXPECT_EQ(host.sent.size(), 5);
    expectIdle();
}

// With the option off, or in test mode, prompts change nothing: the ticks send.
TEST_F(PacedTransfer, PromptsAreIgnoredUnlessPaced) {
    dialogue->setDevicePaced(false, 50);
    dialogue->send();
    prompt({u">"_s});
    EXPECT_EQ(host.sent.size(), 1);
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "EDIT 1\r\n");
}
