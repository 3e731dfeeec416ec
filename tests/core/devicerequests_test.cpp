#include "scriptedtransferhost.h"

#include <utf8text.h>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

namespace {

class SerialNumber : public DialogueFixture {
protected:
    // "SN>", the prompt, "? SN" sent: the next tick reads the answer.
    void ask() {
        dialogue->askSerialNumber();
        EXPECT_TRUE(host.serialNumberShown.isEmpty()) << "the box is emptied first";
        answer({u">"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(dialogue->mode(), CmdMode::SerialNumberAsked);
        ASSERT_EQ(host.sent, (QList<QByteArray>{"\r\n", "? SN\r\n"}));
    }
};

class Listing : public DialogueFixture {
protected:
    void ask() {
        dialogue->askListing();
        answer({u">"_s});
        ASSERT_TRUE(tick());
        ASSERT_EQ(dialogue->mode(), CmdMode::ListingAsked);
        ASSERT_EQ(host.sent, (QList<QByteArray>{"\r\n", "LIST\r\n"}));
        EXPECT_TRUE(host.linkFlags.listFlag);
        EXPECT_EQ(host.gridClears, 1);
    }
};

} // namespace

TEST_F(SerialNumber, TheLineAfterTheEchoTrimmedGoesToTheBox) {
    struct Case {
        const char* name;
        QStringList answer;
        QString box;
    };
    const Case cases[] = {
        {"echo alone", {u"? SN"_s, u"  DV1-0042 \t"_s, u">"_s}, u"DV1-0042"_s},
        {"echo behind the prompt", {u">? SN"_s, u"DV1-0042"_s}, u"DV1-0042"_s},
        {"echo behind a spaced prompt", {u"  >? SN"_s, u"DV1-0042"_s}, u"DV1-0042"_s},
        {"an empty number keeps the box", {u"? SN"_s, u"  "_s}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ask();
        answer(c.answer);
        ASSERT_TRUE(tick());
        EXPECT_EQ(utf8(host.serialNumberShown), utf8(c.box));
        EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
        EXPECT_FALSE(host.timer);
        EXPECT_FALSE(host.linkFlags.listFlag);
    }
}

// A slow module: the echo and the number may come some ticks later, in separate blocks.
TEST_F(SerialNumber, LateAnswersAreWaitedFor) {
    ask();
    ASSERT_TRUE(tick());
    answer({u"? SN"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(dialogue->mode(), CmdMode::SerialNumberAsked);
    answer({u"DV1-0042"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.serialNumberShown, u"DV1-0042"_s);
}

// The bounded wait: the grace's ticks without anything new, then the no-answer message.
TEST_F(SerialNumber, SilenceEndsWithTheNoAnswerMessage) {
    ask();
    for (int i = 0; i <= dialogue->graceTicks(); ++i)
        ASSERT_TRUE(tick()) << "tick " << i;
    EXPECT_FALSE(host.timer);
    EXPECT_TRUE(host.serialNumberShown.isEmpty());
    EXPECT_EQ(host.messages, QStringList{kNoAnswer});
    // The last allowed tick still takes an answer.
    restart();
    ask();
    for (int i = 0; i < dialogue->graceTicks(); ++i)
        ASSERT_TRUE(tick());
    answer({u"? SN"_s, u"DV1-0042"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.serialNumberShown, u"DV1-0042"_s);
}

TEST_F(SerialNumber, AnotherAnswerThanTheEchoGivesNothing) {
    ask();
    answer({u"xyz>? SN"_s, u"DV1-0042"_s});
    while (tick()) {
    }
    EXPECT_TRUE(host.serialNumberShown.isEmpty());
}

TEST_F(Listing, TheListingIsOfferedAndLoaded) {
    struct Case {
        const char* name;
        QStringList answer;
        QStringList listing; // empty when nothing is offered
    };
    const Case cases[] = {
        {"one-line program",
         {u">LIST"_s, u"10 PRINT 1"_s, u"[12 bytes]"_s, u">"_s},
         {u"10 PRINT 1"_s}},
        {"echo without prompt",
         {u"LIST"_s, u"10 A 'メモ"_s, u"20 B"_s, u"[24 bytes]"_s},
         {u"10 A 'メモ"_s, u"20 B"_s}},
        {"empty program", {u">LIST"_s, u"[0 bytes]"_s, u">"_s}, {}},
        // The console shows Japanese as it was written, whichever encoding carried it; the editor
        // gets the lines as shown.
        {"Japanese text",
         {u"LIST"_s, u"20 PRINT \"表\""_s, u"30 PRINT \"表\" '表"_s, u"[40 bytes]"_s},
         {u"20 PRINT \"表\""_s, u"30 PRINT \"表\" '表"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        host.editor = {u"old"_s};
        if (!c.listing.isEmpty())
            host.answers = {TransferAnswer::Yes};
        ask();
        answer(c.answer);
        ASSERT_TRUE(tick());
        EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
        EXPECT_FALSE(host.timer);
        EXPECT_TRUE(host.linkFlags.listFlag) << "the flag stays after the listing";
        if (c.listing.isEmpty()) {
            EXPECT_TRUE(host.questions.isEmpty());
            EXPECT_EQ(utf8(host.editor), utf8(QStringList{u"old"_s}));
            continue;
        }
        EXPECT_EQ(host.questions, QStringList{kLoadListing});
        EXPECT_EQ(utf8(host.editor), utf8(c.listing));
        EXPECT_TRUE(host.untitled);
        EXPECT_EQ(host.focus, u"editor"_s);
    }
}

TEST_F(Listing, NoKeepsTheEditor) {
    host.editor = {u"old"_s};
    host.answers = {TransferAnswer::No};
    ask();
    answer({u">LIST"_s, u"10 PRINT 1"_s, u"[12 bytes]"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.editor, QStringList{u"old"_s});
    EXPECT_FALSE(host.untitled);
}

// A long listing arrives over many ticks; every new line gives the module more time.
TEST_F(Listing, ALateMarkerKeepsTheDialogueWaiting) {
    ask();
    answer({u">LIST"_s, u"10 PRINT 1"_s});
    for (int i = 0; i < 3 * dialogue->graceTicks(); ++i) {
        ASSERT_TRUE(tick());
        answer({u"20 PRINT 2"_s});
    }
    EXPECT_EQ(dialogue->mode(), CmdMode::ListingAsked);
    host.answers = {TransferAnswer::Yes};
    answer({u"[99 bytes]"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.editor.size(), 1 + 3 * dialogue->graceTicks());
}

TEST_F(Listing, AMarkerThatNeverComesEndsWithoutAResult) {
    ask();
    answer({u">LIST"_s, u"10 PRINT 1"_s});
    int ticks = 0;
    while (tick())
        ++ticks;
    // One tick sees the listing begin, then the quiet ones.
    EXPECT_EQ(ticks, 1 + dialogue->graceTicks() + 1);
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
}

class LinesAsTheyAre : public DialogueFixture {};

TEST_F(LinesAsTheyAre, TheCurrentLine) {
    struct Case {
        QString line;
        bool open;
        bool testMode;
        QList<QByteArray> sent;
    };
    const Case cases[] = {
        {u"  10 PRINT 1 'x "_s, true, false, {"10 PRINT 1 'x\r\n"}},
        {u"<STX>A<ETX>"_s,
         true,
         true,
         {"\x02"
          "A\x03\r\n"}},
        {u"<STX>A<ETX>"_s, true, false, {"<STX>A<ETX>\r\n"}},
        {u" \t"_s, true, false, {}},
        {u"10 PRINT 1"_s, false, false, {}},
    };
    for (const Case& c : cases) {
        restart();
        host.open = c.open;
        host.test = c.testMode;
        dialogue->sendLineAsItIs(c.line);
        EXPECT_EQ(host.sent, c.sent) << utf8(c.line);
    }
}

// The selected lines go out one per tick, so the window keeps handling events in between.
TEST_F(LinesAsTheyAre, TheSelectedLinesOnePerTick) {
    host.test = true;
    dialogue->sendLinesAsTheyAre({u" 10 A "_s, u""_s, u"20 <$42>"_s, u"30 C"_s});
    EXPECT_EQ(host.sent, QList<QByteArray>{"10 A\r\n"});
    EXPECT_TRUE(host.timer);
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "20 B\r\n");
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "30 C\r\n");
    EXPECT_FALSE(host.timer);
    EXPECT_EQ(host.sent.size(), 3);
}

TEST_F(LinesAsTheyAre, AClosedPortDropsTheRest) {
    dialogue->sendLinesAsTheyAre({u"10 A"_s, u"20 B"_s});
    host.open = false;
    ASSERT_TRUE(tick());
    EXPECT_FALSE(tick());
    EXPECT_EQ(host.sent.size(), 1);
}

// A dialogue waiting for its tick lets the selected lines go first, and an error stop of the
// receive path ends the dialogue but not the lines.
TEST_F(LinesAsTheyAre, ShareTheTicksWithADialogue) {
    dialogue->askListing();
    dialogue->sendLinesAsTheyAre({u"10 A"_s, u"20 B"_s});
    answer({u">"_s, u"10 A"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "20 B\r\n");
    EXPECT_EQ(dialogue->mode(), CmdMode::ListingWake);
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "LIST\r\n");

    dialogue->sendLinesAsTheyAre({u"30 C"_s, u"40 D"_s});
    dialogue->errorLineReceived(u"Syntax error"_s);
    EXPECT_TRUE(host.timer);
    ASSERT_TRUE(tick());
    EXPECT_EQ(lastSent(), "40 D\r\n");
    EXPECT_FALSE(tick());
}

// A front end that steps the requests as lines arrive gets the same results without the ticks;
// a call with nothing new is no quiet tick, and sending keeps its own pace.
class AnswerArrival : public DialogueFixture {
protected:
    void arrive(const QStringList& lines) {
        answer(lines);
        dialogue->answerArrived();
    }
};

// The wake-up keeps its tick (any line answers it, a program's last output too); the answer to
// the request itself is read as it comes.
TEST_F(AnswerArrival, RequestsFinishWithoutATick) {
    dialogue->askSerialNumber();
    arrive({u">"_s});
    EXPECT_EQ(dialogue->mode(), CmdMode::SerialNumberWake);
    ASSERT_TRUE(tick());
    EXPECT_EQ(dialogue->mode(), CmdMode::SerialNumberAsked);
    arrive({u"? SN"_s});
    EXPECT_EQ(dialogue->mode(), CmdMode::SerialNumberAsked);
    arrive({u"D1-0042"_s});
    EXPECT_EQ(host.serialNumberShown, u"D1-0042"_s);
    EXPECT_EQ(dialogue->mode(), CmdMode::Idle);
    EXPECT_FALSE(host.timer);

    restart();
    host.answers = {TransferAnswer::Yes};
    dialogue->askListing();
    arrive({u">"_s});
    ASSERT_TRUE(tick());
    arrive({u"LIST"_s, u"10 PRINT 1"_s});
    EXPECT_EQ(dialogue->mode(), CmdMode::ListingAsked);
    arrive({u"[12 bytes]"_s});
    EXPECT_EQ(host.editor, QStringList{u"10 PRINT 1"_s});
    EXPECT_FALSE(host.timer);
}

TEST_F(AnswerArrival, NothingNewLeavesTheQuietTicksWhole) {
    dialogue->askListing();
    arrive({u">"_s});
    ASSERT_TRUE(tick());
    arrive({u"LIST"_s});
    for (int i = 0; i < 3 * dialogue->graceTicks(); ++i)
        dialogue->answerArrived();
    for (int i = 0; i < dialogue->graceTicks(); ++i)
        ASSERT_TRUE(tick()) << "tick " << i;
    EXPECT_EQ(dialogue->mode(), CmdMode::ListingAsked);
    EXPECT_TRUE(host.timer);
}

TEST_F(AnswerArrival, SendingIsNotStepped) {
    host.editor = {u"10 PRINT 1"_s};
    dialogue->send();
    arrive({u">"_s});
    EXPECT_EQ(dialogue->mode(), CmdMode::TransferWake);
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});
}
