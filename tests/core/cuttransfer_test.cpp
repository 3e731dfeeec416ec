/*
 * Tests how a program transfer that ends early is recorded, worded and resumed. A cut holds the
 * lines sent, how many the module acknowledged, and the sending choices. transferCutNote and
 * resumeQuestionText put a cut into words, and resumeIndex decides whether and where sending can
 * go on. The CutTransfers fixture drives the dialogue through a scripted host: answer queues
 * module lines, tick steps the dialogue, and lastSent and host.outcomes show what went out and how
 * it ended.
 */
#include "scriptedtransferhost.h"

#include <core/device/transfercut.h>

#include <utf8text.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Six lines with comments, Japanese text, and an empty line at index 2, so counts by position and
// by program number differ.
const QStringList kProgram = {u"10 ' 温度を測る"_s, u"20 PRINT \"こんにちは\""_s, u""_s,
                              u"30 A=1"_s,          u"40 PRINT A ' 十倍"_s,       u"50 END"_s};

TEST(TransferCutNote, NamesTheLastLineTakenAndHowManyWent) {
    struct Case {
        const char* name;
        QStringList lines;
        int acknowledged;
        const char* note;
    };
    // The note names the program number of the last acknowledged line, or its position ("N 行目")
    // when the program has no numbers. Every case shows acknowledged / total.
    const Case cases[] = {
        {"none taken", kProgram, 0,
         "送信を中断しました: 本体が受け取った行はありません (0 / 6 行)"},
        {"after a numbered line", kProgram, 2, "送信を中断しました: 20 行まで (2 / 6 行)"},
        // An empty line names the numbered line before it.
        {"after an empty line", kProgram, 3, "送信を中断しました: 20 行まで (3 / 6 行)"},
        {"a program without numbers",
         {u"PRINT 1"_s, u"PRINT 2"_s},
         1,
         "送信を中断しました: 1 行目まで (1 / 2 行)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8(transferCutNote({c.lines, c.acknowledged, {}})), c.note);
    }
    // With three lines acknowledged the question offers to go on from index 3, the line numbered
    // 30.
    EXPECT_EQ(utf8(resumeQuestionText({kProgram, 3, {}})),
              "前回の送信は 20 行までで中断しました (3 / 6 行)．\r\r[はい  (Y)] ＝ 30 "
              "行から続けて送信\r[いいえ(N)] ＝ 最初から送信\r[キャンセル] ＝ 中止");
}

// Going on is sound only where the module still holds exactly the lines before that point, sent
// the same way.
TEST(TransferCutResume, OnlyWhereTheLinesTakenAreUnchanged) {
    QStringList edited = kProgram;
    edited[4] = u"40 PRINT A"_s;
    QStringList changedBefore = kProgram;
    changedBefore[1] = u"20 PRINT \"さようなら\""_s;
    struct Case {
        const char* name;
        int acknowledged;
        QStringList editor;
        TransferChoices choices;
        std::optional<int> from;
    };
    // Going on is allowed only when the editor's lines before the point match the cut's lines and
    // the choices are the same. None acknowledged, all acknowledged, or nothing left after the
    // point gives nullopt.
    const Case cases[] = {
        {"the same program", 3, kProgram, {}, 3},
        {"a line after the point edited", 3, edited, {}, 3},
        {"a line before the point edited", 3, changedBefore, {}, std::nullopt},
        {"a line inserted at the top", 3, QStringList{u"5 REM"_s} + kProgram, {}, std::nullopt},
        {"comments now left out", 3, kProgram, {true, false}, std::nullopt},
        {"nothing taken", 0, kProgram, {}, std::nullopt},
        {"everything taken", 6, kProgram, {}, std::nullopt},
        {"a shorter program", 3, kProgram.mid(0, 3), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resumeIndex({kProgram, c.acknowledged, {}}, c.editor, c.choices), c.from);
    }
}

// A transfer that ends early, however it ends, notes how far it got; the next "送信" of the same
// program asks, and "はい" sends the rest without "NEW".
class CutTransfers : public DialogueFixture {
protected:
    // Each test starts with kProgram in the host's editor.
    void SetUp() override { host.editor = kProgram; }
    // "送信" up to "NEW" answered: the first line is out, waiting for its echo.
    void startLines() {
        // The wake prompt ">" is answered, then "EDIT 1" with ">>", then "NEW", after which the
        // first program line goes out.
        dialogue->send();
        answer({u">"_s});
        ASSERT_TRUE(tick());
        answer({u"EDIT 1"_s, u">>"_s});
        ASSERT_TRUE(tick());
        answer({u"NEW"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(lastSent(), QByteArray("10 ' 温度を測る\r\n"));
    }
    // Each line sent is echoed until at least `taken` lines have gone (an empty line goes with
    // the line before it); the next one is out unanswered.
    void takeLines(int taken) {
        // Echoing the line at sendIdx() - 1 releases the next one. The loop stops once sendIdx()
        // passes taken, so takeLines(3) ends with "30 A=1" out and unanswered.
        while (dialogue->sendIdx() <= taken) {
            answer({host.editor[dialogue->sendIdx() - 1]});
            ASSERT_TRUE(tick());
        }
    }
};

TEST_F(CutTransfers, EveryEarlyEndNotesHowFarItGotAndKeepsTheCut) {
    struct Case {
        const char* name;
        std::function<void()> end;
        TransferOutcomeKind kind;
        int acknowledged;
    };
    // Each ending sees three lines acknowledged. An echo of "30 A=1" before the port is lost
    // raises that to four, while an error report for the line leaves it at three.
    const Case cases[] = {
        {"the module falls silent",
         [this] {
             // Ticks with no answers until the dialogue stops, which ends it as NoAnswer.
             while (tick()) {
             }
         },
         TransferOutcomeKind::NoAnswer, 3},
        {"the port is lost", [this] { dialogue->portClosed(); }, TransferOutcomeKind::LineLost, 3},
        {"the port is lost after the echo came",
         [this] {
             answer({u"30 A=1"_s});
             dialogue->portClosed();
         },
         TransferOutcomeKind::LineLost, 4},
        {"the module reports an error for the line",
         [this] {
             answer({u"30 A=1"_s, u"Syntax error in 30"_s});
             dialogue->errorLineReceived(u"Syntax error in 30"_s);
         },
         TransferOutcomeKind::ModuleError, 3},
        {"the user aborts", [this] { dialogue->abort(); }, TransferOutcomeKind::Aborted, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After restart the editor is set again before the transfer starts.
        restart();
        host.editor = kProgram;
        startLines();
        takeLines(3);
        ASSERT_EQ(lastSent(), QByteArray("30 A=1\r\n"));
        c.end();
        ASSERT_EQ(host.lastOutcome(), c.kind);
        ASSERT_TRUE(host.outcomes.last().cut);
        EXPECT_EQ(host.outcomes.last().cut->acknowledged, c.acknowledged);
        // The dialogue keeps the same cut it reported, ready for the next send.
        EXPECT_EQ(dialogue->cutTransfer(), host.outcomes.last().cut);
        // Exactly one note for each early end.
        EXPECT_EQ(host.notes.size(), 1);
        EXPECT_TRUE(host.notes.last().startsWith(u"送信を中断しました: "_s))
            << utf8(host.notes.join(u'|'));
    }
}

TEST_F(CutTransfers, GoingOnSendsTheRestWithoutNew) {
    startLines();
    takeLines(3);
    dialogue->portClosed();
    // Cleared so only the resumed transfer's sends are compared.
    host.sent.clear();

    // The scripted host answers the resume question with Yes.
    host.answers = {TransferAnswer::Yes};
    dialogue->send();
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].question, TransferQuestion::ResumeTransfer);
    answer({u">"_s});
    ASSERT_TRUE(tick());
    answer({u"EDIT 1"_s, u">>"_s});
    ASSERT_TRUE(tick());
    // After the wake and EDIT steps the resumed transfer sends "30 A=1" straight away, without
    // NEW. The progress shows 4 / 6, counting the line that has just gone.
    EXPECT_EQ(lastSent(), QByteArray("30 A=1\r\n"));
    EXPECT_EQ(host.progressShown, u"4 / 6"_s);
    answer({u"30 A=1"_s});
    ASSERT_TRUE(tick());
    answer({u"40 PRINT A ' 十倍"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent, (QList<QByteArray>{"\r\n", "EDIT 1\r\n", "30 A=1\r\n",
                                            QByteArray("40 PRINT A ' 十倍\r\n"), "50 END\r\n"}));
    EXPECT_EQ(host.lastOutcome(), TransferOutcomeKind::Done);
    EXPECT_FALSE(dialogue->cutTransfer()) << "a whole transfer leaves nothing to go on with";
}

TEST_F(CutTransfers, StartingOverOrCancellingOrAnotherProgram) {
    struct Case {
        const char* name;
        std::optional<TransferAnswer> answer;
        QStringList editor;
        QList<QByteArray> sent;
    };
    QStringList another = kProgram;
    another[0] = u"10 ' 湿度を測る"_s;
    // No starts over with NEW. Cancel sends nothing at all. A changed first line no longer matches
    // the cut, so no question is asked and NEW goes out.
    const Case cases[] = {
        {"いいえ starts over", TransferAnswer::No, kProgram, {"\r\n", "EDIT 1\r\n", "NEW\r\n"}},
        {"キャンセル sends nothing", TransferAnswer::Cancel, kProgram, {}},
        {"another program is not asked about",
         std::nullopt,
         another,
         {"\r\n", "EDIT 1\r\n", "NEW\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        host.editor = kProgram;
        startLines();
        takeLines(2);
        dialogue->portClosed();
        host.sent.clear();
        host.asked.clear();
        host.editor = c.editor;
        if (c.answer)
            host.answers = {*c.answer};
        dialogue->send();
        EXPECT_EQ(host.asked.size(), c.answer ? 1 : 0);
        answer({u">"_s});
        // Return values are not checked, since in the Cancel case there may be nothing left to
        // tick.
        tick();
        answer({u"EDIT 1"_s, u">>"_s});
        tick();
        EXPECT_EQ(host.sent, c.sent);
    }
}

// The window's box does not hold the program up: the dialogue waits in its question, lines keep
// arriving, and the answer, when it comes, goes on from there.
TEST_F(CutTransfers, TheDialogueWaitsInAQuestionUntilItIsAnswered) {
    startLines();
    takeLines(2);
    dialogue->portClosed();
    host.sent.clear();
    // With answersLater set, the question stays open until dialogue->answer is called.
    host.answersLater = true;
    dialogue->send();
    EXPECT_EQ(dialogue->pendingQuestion(), TransferQuestion::ResumeTransfer);
    EXPECT_FALSE(tick()) << "no ticks while the question is open";
    answer({u"RUN の出力"_s});
    EXPECT_TRUE(host.sent.isEmpty());
    // After Yes only the wake "\r\n" goes out, and the dialogue waits again for the module.
    dialogue->answer(TransferAnswer::Yes);
    EXPECT_FALSE(dialogue->pendingQuestion());
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});
    dialogue->answer(TransferAnswer::No);
    EXPECT_EQ(host.sent.size(), 1) << "an answer to no question changes nothing";
}

} // namespace
