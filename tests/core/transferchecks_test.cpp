#include "scriptedtransferhost.h"

#include <core/basic/programchecks.h>

#include <utf8text.h>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

namespace {

// The checks before a transfer and the read-back after it, as the dialogue runs them.
class TransferChecks : public DialogueFixture {
protected:
    // Runs a transfer of the editor's lines to its end; the module echoes each line.
    void sendAll() {
        dialogue->send();
        answer({u">"_s});
        ASSERT_TRUE(tick()); // EDIT 1
        answer({u"EDIT 1"_s});
        ASSERT_TRUE(tick()); // NEW
        answer({u"NEW"_s});
        while (host.linkFlags.transferFlag) {
            ASSERT_TRUE(tick());
            answer({dialogue->lastCommand()});
        }
    }
    // The module answers the read-back's wake-up and "LIST" with this listing.
    void listBack(const QStringList& listing) {
        answer({u">>"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(lastSent(), "LIST\r\n");
        answer(QStringList{u"LIST"_s} + listing + QStringList{u"[20 bytes]"_s, u">"_s});
        ASSERT_TRUE(tick());
    }
};

} // namespace

TEST_F(TransferChecks, FoundProblemsAreAskedAboutBeforeAByteGoesOut) {
    host.editor = {u"10 GOTO 500"_s, u"20 END"_s, u"20 STOP"_s};
    // Cancel: nothing is sent and the caret lands on the first problem.
    host.answers = {TransferAnswer::No};
    dialogue->send();
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_TRUE(host.questions[0].contains(u"1 行目: GOTO 500 の飛び先がありません"_s))
        << utf8(host.questions[0]);
    EXPECT_TRUE(host.questions[0].contains(u"3 行目: 行番号 20 が重複しています"_s))
        << utf8(host.questions[0]);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(host.editorLineShown, 0);
    EXPECT_EQ(host.focus, u"editor"_s);
    EXPECT_FALSE(host.panelRunning);
    // Send anyway: the transfer starts as it always does.
    host.answers = {TransferAnswer::Yes};
    dialogue->send();
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});
    EXPECT_EQ(dialogue->mode(), CmdMode::TransferWake);
}

// Strings that go in UTF-8 for their line's comment are nothing wrong: one notice, no question,
// and the program goes; next to a real problem, the question names the problem alone. With every
// line in UTF-8 there is nothing to note, and a line without a comment goes in UTF-8 too.
TEST_F(TransferChecks, TextSentInUtf8IsANoticeNotAQuestion) {
    host.editor = {u"10 PRINT \"値=\";I*10 ' 十倍"_s, u"20 PRINT \"表\""_s};
    dialogue->send();
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(host.notices,
              QStringList{u"1 行目: コメント付きの行の文字列は UTF-8 で送られます"_s});
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});

    restart();
    host.editor = {u"10 PRINT \"値=\";I*10 ' 十倍"_s, u"20 GOTO 90"_s};
    host.answers = {TransferAnswer::Yes};
    dialogue->send();
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_FALSE(host.questions[0].contains(u"UTF-8"_s)) << utf8(host.questions[0]);
    EXPECT_TRUE(host.questions[0].contains(u"2 行目: GOTO 90"_s)) << utf8(host.questions[0]);
    EXPECT_EQ(host.notices.size(), 1);

    restart();
    host.editor = {u"10 PRINT \"値=\";I*10 ' 十倍"_s, u"20 PRINT \"表\""_s};
    dialogue->setAllInUtf8(true);
    sendAll();
    EXPECT_TRUE(host.notices.isEmpty());
    EXPECT_EQ(host.sent.last(), QByteArray("20 PRINT \"表\"\r\n"));
}

TEST_F(TransferChecks, ManyFindingsAreListedUpToALimit) {
    QList<ProgramFinding> findings;
    for (int i = 0; i < kFindingsListed + 3; ++i)
        findings << ProgramFinding{i, std::nullopt, ProgramFindingKind::LineTooLong, u"x"_s};
    const QString question = programChecksQuestion(findings);
    EXPECT_TRUE(question.contains(u"15 行目: x"_s));
    EXPECT_FALSE(question.contains(u"16 行目"_s));
    EXPECT_TRUE(question.contains(u"ほか 3 件"_s));
}

TEST_F(TransferChecks, ReadBackAfterTheTransfer) {
    struct Case {
        const char* name;
        QStringList listing;
        QStringList notes;
        int lineShown;
        TransferOutcomeKind outcome;
    };
    const QStringList program = {u"10 A=1 'よし"_s, u"20 PRINT A"_s};
    const Case cases[] = {
        {"the same program",
         {u"10 A=1 'よし"_s, u"20 PRINT A"_s},
         {u"照合 OK"_s},
         -1,
         TransferOutcomeKind::ComparedSame},
        {"a line changed",
         {u"10 A=1 'よし"_s, u"20 PRINT B"_s},
         {u"照合 NG: 行 20 が違います"_s, u"送信: 20 PRINT A"_s, u"本体: 20 PRINT B"_s},
         1,
         TransferOutcomeKind::ComparedDifferent},
        {"a line dropped",
         {u"20 PRINT A"_s},
         {u"照合 NG: 行 10 が本体にありません"_s, u"送信: 10 A=1 'よし"_s, u"本体: (なし)"_s},
         0,
         TransferOutcomeKind::ComparedDifferent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        host.editor = program;
        dialogue->setVerifyAfterSend(true);
        sendAll();
        EXPECT_EQ(lastSent(), "\r\n") << "the read-back wakes the module";
        listBack(c.listing);
        EXPECT_EQ(utf8(host.notes), utf8(c.notes));
        EXPECT_EQ(host.editorLineShown, c.lineShown);
        // The listing is compared, never loaded over the editor's program.
        EXPECT_EQ(host.editor, program);
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
        // One outcome for the transfer and its comparison, carrying the difference.
        ASSERT_EQ(host.outcomes.size(), 1);
        EXPECT_EQ(host.outcomes[0].kind, c.outcome);
        EXPECT_EQ(host.outcomes[0].difference.has_value(), c.lineShown >= 0);
    }
}

TEST_F(TransferChecks, ReadBackThatNeverComesIsReported) {
    host.editor = {u"10 A=1"_s};
    dialogue->setVerifyAfterSend(true);
    sendAll();
    answer({u">>"_s});
    ASSERT_TRUE(tick());
    while (tick()) {
    }
    EXPECT_EQ(utf8(host.notes), utf8(QStringList{kNoListingForVerification}));
    EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
    EXPECT_EQ(host.lastOutcome(), TransferOutcomeKind::NoListingToCompare);
    // Off, a transfer ends without a read-back.
    restart();
    host.editor = {u"10 A=1"_s};
    sendAll();
    EXPECT_EQ(lastSent(), "10 A=1\r\n");
    EXPECT_FALSE(host.timer);
}
