#include "scriptedtransferhost.h"

#include <rawbytes.h>
#include <utf8text.h>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

namespace {

const QStringList kTwoLines = {u"10 PRINT A 'コメント"_s, u"20 PRINT \"表\""_s};

class ProgramTransfer : public DialogueFixture {
protected:
    void SetUp() override { host.editor = kTwoLines; }
    // "送信", the prompt, "EDIT 1" and its answer: the next tick checks the line numbers.
    void reachLineNumberCheck() {
        reachEditRequest();
        answer({u"EDIT 1"_s, u">>"_s});
    }
    // "送信" and the prompt: "EDIT 1" has gone out and waits for its answer.
    void reachEditRequest() {
        dialogue->send();
        answer({u">"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(dialogue->mode(), CmdMode::TransferStart);
    }
    // Up to "NEW" sent and not yet answered.
    void reachNewRequest() {
        reachLineNumberCheck();
        ASSERT_TRUE(tick());
        ASSERT_EQ(lastSent(), "NEW\r\n");
    }
    // Up to the first program line sent and not yet answered.
    void reachFirstLine() {
        reachNewRequest();
        answer({u"NEW"_s, u">"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(dialogue->sendIdx(), 1);
    }
    void expectIdle() {
        EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
        EXPECT_FALSE(dialogue->running());
        EXPECT_EQ(utf8(host.caption), utf8(kSendCaption.text()));
        EXPECT_FALSE(host.panelRunning);
        EXPECT_TRUE(host.progressShown.isEmpty());
        EXPECT_FALSE(host.linkFlags.transferFlag);
        EXPECT_FALSE(host.linkFlags.listFlag);
        EXPECT_FALSE(host.linkFlags.sendFlag);
        EXPECT_FALSE(host.timer);
    }
};

} // namespace

// The bytes of a transfer of two lines, the first with a comment, with " CR+LF" chosen.
TEST_F(ProgramTransfer, SendsTheDialogueAndTheLinesInTheirEncodings) {
    dialogue->send();
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});
    EXPECT_EQ(dialogue->mode(), CmdMode::TransferWake);
    EXPECT_TRUE(host.panelRunning);

    answer({u">"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "EDIT 1\r\n");

    // "EDIT 1" is answered before "NEW" goes out; what the answer says is not examined.
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent.size(), 2);
    answer({u"EDIT 1"_s, u">>"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "NEW\r\n");
    EXPECT_EQ(utf8(host.caption), utf8(kAbortCaption.text()));
    EXPECT_TRUE(host.linkFlags.transferFlag);
    EXPECT_TRUE(host.linkFlags.sendFlag);
    EXPECT_EQ(host.focus, u"console"_s);

    // Nothing new on the console: the line waits.
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent.size(), 3);

    answer({u"NEW"_s, u">"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), QByteArray("10 PRINT A 'コメント\r\n"));
    EXPECT_EQ(host.progressShown, u"1 / 2"_s);
    EXPECT_EQ(utf8(dialogue->lastCommand()), utf8(kTwoLines[0]));

    answer({u"10 PRINT A 'コメント"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), rawBytes("20 PRINT \"\x95\x5C\"\r\n"));
    EXPECT_EQ(host.sent.size(), 5);
    // While the transfer runs the grid shows only the line sent in UTF-8.
    EXPECT_EQ(utf8(host.grid),
              utf8(QStringList{u"\r\n"_s, u"EDIT 1\r\n"_s, u"10 PRINT A 'コメント\r\n"_s}));
    expectIdle();
}

// Every wait for the module, whatever it waits for and however the lines are paced, lasts a tick
// plus two seconds, as the README promises. The figure is written here rather than taken from the
// dialogue, so that a wait of 200 ms or of 20 s fails. Time goes in ticks of the interval chosen:
// a request sent by a tick leaves at that tick, one sent on a click or on the module's prompt may
// leave just before the next tick. A module that answers within the wait is heard; a silent one
// gets the no-answer message at the first tick after the wait, or at the one after that.
TEST_F(ProgramTransfer, EveryWaitLastsATickPlusTwoSecondsThenEndsWithTheNoAnswerMessage) {
    constexpr int kWaitBeyondATickMs = 2000;
    enum class Leaves { OnATick, BetweenTicks };
    const auto prompt = [this](const QStringList& lines) {
        answer(lines);
        dialogue->promptArrived();
    };
    struct Case {
        const char* name;
        bool paced;
        Leaves leaves;
        std::function<void()> reach;
        QStringList answer;
    };
    const Case cases[] = {
        {"wake-up of 送信", false, Leaves::BetweenTicks, [this] { dialogue->send(); }, {u">"_s}},
        {"wake-up of SN>",
         false,
         Leaves::BetweenTicks,
         [this] { dialogue->askSerialNumber(); },
         {u">"_s}},
        {"wake-up of Load LIST",
         false,
         Leaves::BetweenTicks,
         [this] { dialogue->askListing(); },
         {u">"_s}},
        {"? SN",
         false,
         Leaves::OnATick,
         [this] {
             dialogue->askSerialNumber();
             answer({u">"_s});
             tick();
         },
         {u"? SN"_s, u"D1-1"_s}},
        {"LIST",
         false,
         Leaves::OnATick,
         [this] {
             dialogue->askListing();
             answer({u">"_s});
             tick();
         },
         {u"LIST"_s, u"[0 bytes]"_s}},
        {"EDIT 1", false, Leaves::OnATick, [this] { reachEditRequest(); }, {u"EDIT 1"_s}},
        {"NEW", false, Leaves::OnATick, [this] { reachNewRequest(); }, {u"NEW"_s}},
        {"a program line",
         false,
         Leaves::OnATick,
         [this] { reachFirstLine(); },
         {u"10 PRINT A 'コメント"_s}},
        {"a program line, paced by the prompt",
         true,
         Leaves::BetweenTicks,
         [&] {
             dialogue->send();
             prompt({u">"_s});
             prompt({u"EDIT 1"_s, u">>"_s});
             prompt({u"NEW"_s, u">"_s});
             ASSERT_EQ(dialogue->sendIdx(), 1);
         },
         {u"10 PRINT A 'コメント"_s, u">>"_s}},
    };
    for (const int interval : {50, 300, 500}) {
        for (const bool answers : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << interval << " ms, "
                                                << (answers ? "answered late" : "silent"));
                restart();
                host.editor = kTwoLines;
                dialogue->setDevicePaced(c.paced, interval);
                c.reach();
                ASSERT_TRUE(host.messages.isEmpty());
                const CmdMode mode = dialogue->mode();
                const qsizetype sent = host.sent.size();
                // The first tick at which the wait is over, counted from the tick the request
                // left at or, when it left between ticks, from the next one.
                const int over = (interval + kWaitBeyondATickMs + interval - 1) / interval +
                                 (c.leaves == Leaves::BetweenTicks ? 1 : 0);
                for (int i = 1; i < over; ++i) {
                    ASSERT_TRUE(tick()) << "tick " << i;
                    ASSERT_TRUE(host.messages.isEmpty()) << "tick " << i;
                    ASSERT_EQ(dialogue->mode(), mode) << "tick " << i;
                    ASSERT_EQ(host.sent.size(), sent) << "tick " << i;
                }
                if (answers) {
                    // Paced, the prompt sends the next line at once; otherwise the tick does.
                    if (c.paced) {
                        prompt(c.answer);
                    } else {
                        answer(c.answer);
                        ASSERT_TRUE(tick());
                    }
                    EXPECT_TRUE(host.messages.isEmpty());
                    EXPECT_TRUE(dialogue->mode() != mode || host.sent.size() > sent);
                    continue;
                }
                ASSERT_TRUE(tick());
                if (host.messages.isEmpty()) {
                    ASSERT_TRUE(tick());
                }
                EXPECT_EQ(host.messages, QStringList{kNoAnswer});
                EXPECT_EQ(host.sent.size(), sent);
                // As after a listing, the list flag stays until another command.
                EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
                EXPECT_EQ(utf8(host.caption), utf8(kSendCaption.text()));
                EXPECT_FALSE(host.panelRunning);
                EXPECT_FALSE(host.linkFlags.transferFlag);
                EXPECT_FALSE(host.linkFlags.sendFlag);
                EXPECT_FALSE(host.timer);
            }
        }
    }
}

// Tick-paced sending: the answer to "NEW" and to a program line is its echo. A prompt alone, one
// that came late or the second half of a split ">>", belongs to the line before.
TEST_F(ProgramTransfer, BarePromptsAreNoAnswerToALine) {
    reachNewRequest();
    answer({u">"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "NEW\r\n");
    answer({u"NEW"_s});
    ASSERT_TRUE(tick());
    ASSERT_EQ(lastSent(), QByteArray("10 PRINT A 'コメント\r\n"));
    for (const QString& prompt : {u">"_s, u">>"_s, u">"_s}) {
        answer({prompt});
        ASSERT_TRUE(tick());
        EXPECT_EQ(host.sent.size(), 4) << utf8(prompt);
    }
    answer({u">>10 PRINT A 'コメント"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), rawBytes("20 PRINT \"\x95\x5C\"\r\n"));
    expectIdle();
}

TEST_F(ProgramTransfer, ClosedPortOrEmptyEditorStartsNothing) {
    host.open = false;
    dialogue->send();
    EXPECT_EQ(host.messages, QStringList{kNotOpen});
    host.open = true;
    host.editor.clear();
    dialogue->send();
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_FALSE(host.timer);
    EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
}

// The module's report, handed over by the receive path, stops the lines at once; the box says
// what it reported and that sending stopped.
TEST_F(ProgramTransfer, AnErrorReportStopsTheLinesWithItsBox) {
    reachFirstLine();
    answer({u"10 PRINT A 'コメント"_s, u"Syntax error in 10"_s});
    dialogue->errorLineReceived(u"Syntax error in 10"_s);
    EXPECT_EQ(host.messages, QStringList{u"Syntax error in 10\r送信を中止しました．"_s});
    EXPECT_FALSE(tick());
    EXPECT_EQ(host.sent.size(), 4) << "the second line must not go out";
    expectIdle();
}

TEST_F(ProgramTransfer, AbortSendsOneLineEndThatTheGridShows) {
    reachFirstLine();
    ASSERT_TRUE(dialogue->running());
    const qsizetype before = host.sent.size();
    dialogue->abort();
    EXPECT_EQ(host.sent.size(), before + 1);
    EXPECT_EQ(lastSent(), "\r\n");
    EXPECT_EQ(host.grid.last(), u"\r\n"_s);
    expectIdle();
    answer({u">"_s});
    EXPECT_FALSE(tick());
}

// An abort clicked after the module answered but before the step that reads the answer: the
// step finds nothing running, and no further line goes out.
TEST_F(ProgramTransfer, AbortBetweenTheAnswerAndItsStep) {
    reachFirstLine();
    answer({u"10 PRINT A"_s, u">"_s});
    const qsizetype before = host.sent.size();
    dialogue->abort();
    EXPECT_FALSE(tick());
    dialogue->promptArrived();
    EXPECT_EQ(host.sent.size(), before + 1);
    EXPECT_EQ(lastSent(), "\r\n");
    expectIdle();
    EXPECT_EQ(host.lastOutcome(), TransferOutcomeKind::Aborted);
}

TEST_F(ProgramTransfer, TestModeSendsNoDialogueAndOneLinePerTick) {
    host.test = true;
    host.editor = {u"10 PRINT <$41>"_s, u"20 END"_s};
    dialogue->send();
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(dialogue->mode(), CmdMode::TransferStart);
    ASSERT_TRUE(tick());
    EXPECT_TRUE(host.sent.isEmpty()) << "no NEW in test mode";
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent, QList<QByteArray>{"10 PRINT A\r\n"});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent, (QList<QByteArray>{"10 PRINT A\r\n", "20 END\r\n"}));
    expectIdle();
}

// A line that sends nothing gets no answer; the transfer goes on to the next line at once.
TEST_F(ProgramTransfer, LinesThatSendNothingAreNotWaitedFor) {
    host.commentsOut = true;
    host.editor = {u"10 A 'first"_s, u""_s, u"  ' a note"_s, u"20 B"_s};
    reachFirstLine();
    EXPECT_EQ(lastSent(), "10 A\r\n") << "with comments left out the code page is used";
    answer({u"10 A"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "20 B\r\n");
    EXPECT_EQ(host.sent.size(), 5);
    EXPECT_EQ(utf8(dialogue->lastCommand()), "20 B");
    expectIdle();
}

TEST_F(ProgramTransfer, LineNumberQuestion) {
    struct Case {
        const char* name;
        TransferAnswer answer;
        QStringList editor;
        QString numberBox;
        QStringList editorAfter;
        QByteArray firstLine; // empty when the transfer ends at the question
    };
    const Case cases[] = {
        {"Yes numbers and sends",
         TransferAnswer::Yes,
         {u"PRINT 1"_s, u"PRINT 2"_s},
         QString(),
         {u"100 PRINT 1"_s, u"110 PRINT 2"_s},
         "100 PRINT 1\r\n"},
        {"No sends as is",
         TransferAnswer::No,
         {u"PRINT 1"_s},
         QString(),
         {u"PRINT 1"_s},
         "PRINT 1\r\n"},
        {"Cancel resets", TransferAnswer::Cancel, {u"PRINT 1"_s}, QString(), {u"PRINT 1"_s}, {}},
        {"Yes still unnumbered ends",
         TransferAnswer::Yes,
         {u"PRINT 1"_s},
         u"0"_s,
         {u"0 PRINT 1"_s},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        host.editor = c.editor;
        host.numberBox = c.numberBox;
        host.answers = {c.answer};
        reachLineNumberCheck();
        const qsizetype before = host.sent.size();
        ASSERT_TRUE(tick());
        EXPECT_EQ(host.questions, QStringList{kNoLineNumbers});
        EXPECT_EQ(utf8(host.editor), utf8(c.editorAfter));
        if (c.firstLine.isEmpty()) {
            EXPECT_EQ(host.sent.size(), before) << "no NEW";
            expectIdle();
            continue;
        }
        EXPECT_EQ(lastSent(), "NEW\r\n");
        answer({u"NEW"_s});
        ASSERT_TRUE(tick());
        EXPECT_EQ(lastSent(), c.firstLine);
    }
}
