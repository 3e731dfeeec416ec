#include "scriptedtransferhost.h"

#include <utf8text.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

namespace {

using enum TransferOutcomeKind;

// Every dialogue the user asks for ends with one outcome, whose kind says how: the command line
// takes its exit status from it, the window its message.
class TransferOutcomes : public DialogueFixture {
protected:
    // "送信" up to the first program line sent, the module answering each request.
    void sendFirstLine() {
        dialogue->send();
        answer({u">"_s});
        tick();
        answer({u"EDIT 1"_s, u">>"_s});
        tick();
        answer({u"NEW"_s, u">"_s});
        tick();
    }
    // Ticks as long as the dialogue wants them.
    void tickOut() {
        while (tick()) {
        }
    }
    QList<TransferOutcomeKind> kinds() const {
        QList<TransferOutcomeKind> kinds;
        for (const TransferOutcome& outcome : host.outcomes)
            kinds << outcome.kind;
        return kinds;
    }
};

} // namespace

TEST_F(TransferOutcomes, EachDialogueEndsWithTheKindItsEndMeans) {
    struct Case {
        const char* name;
        std::function<void()> run;
        QList<TransferOutcomeKind> outcomes;
    };
    const Case cases[] = {
        {"送信 with the port closed",
         [this] {
             host.open = false;
             dialogue->send();
         },
         {NotOpen}},
        {"送信 with an empty editor",
         [this] {
             host.editor.clear();
             dialogue->send();
         },
         {NothingToSend}},
        {"the checks' faults, not sent",
         [this] {
             host.editor = {u"10 GOTO 500"_s};
             host.answers = {TransferAnswer::No};
             dialogue->send();
         },
         {ChecksRefused}},
        {"Cancel at the line numbers",
         [this] {
             host.editor = {u"PRINT 1"_s};
             host.answers = {TransferAnswer::Cancel};
             sendFirstLine();
         },
         {Cancelled}},
        {"numbering from 0 leaves nothing numbered",
         [this] {
             host.editor = {u"PRINT 1"_s};
             host.numberBox = u"0"_s;
             host.answers = {TransferAnswer::Yes};
             sendFirstLine();
         },
         {NothingToSend}},
        {"a silent module",
         [this] {
             dialogue->send();
             tickOut();
         },
         {NoAnswer}},
        {"every line answered",
         [this] {
             sendFirstLine();
             answer({u"10 A=1"_s});
             tick();
             answer({u"20 B=2"_s});
             tickOut();
         },
         {Done}},
        {"aborted",
         [this] {
             sendFirstLine();
             dialogue->abort();
         },
         {Aborted}},
        {"the module's error report",
         [this] {
             sendFirstLine();
             dialogue->errorLineReceived(u"Syntax error in 10"_s);
         },
         {ModuleError}},
        {"the port closed under a request",
         [this] {
             dialogue->askListing();
             dialogue->portClosed();
         },
         {LineLost}},
        // The report's box shows all the same.
        {"an error report with nothing running",
         [this] { dialogue->errorLineReceived(u"Syntax error in 20"_s); },
         {ModuleError}},
        {"a closed port with nothing running", [this] { dialogue->portClosed(); }, {}},
        {"the serial number",
         [this] {
             dialogue->askSerialNumber();
             answer({u">"_s});
             tick();
             answer({u"? SN"_s, u"D1-7"_s});
             tickOut();
         },
         {Done}},
        {"no echo of ? SN",
         [this] {
             dialogue->askSerialNumber();
             answer({u">"_s});
             tick();
             answer({u"Syntax"_s});
             tickOut();
         },
         {NoResult}},
        {"a listing without its end",
         [this] {
             dialogue->askListing();
             answer({u">"_s});
             tick();
             answer({u"LIST"_s, u"10 A=1"_s});
             tickOut();
         },
         {NoResult}},
        {"an empty listing",
         [this] {
             dialogue->askListing();
             answer({u">"_s});
             tick();
             answer({u"LIST"_s, u"[0 bytes]"_s});
             tickOut();
         },
         {Done}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        host.editor = {u"10 A=1"_s, u"20 B=2"_s};
        c.run();
        EXPECT_EQ(kinds(), c.outcomes);
        EXPECT_FALSE(host.timer);
    }
}

// The box says what the module reported, and that sending stopped while lines were going out;
// with nothing running it shows the report alone. The flags are cleared either way.
TEST_F(TransferOutcomes, AModuleErrorCarriesItsBoxAndStopsEverything) {
    host.editor = {u"10 PRINT \"表\""_s, u"20 FROB"_s, u"30 END"_s};
    sendFirstLine();
    answer({u"10 PRINT \"表\""_s, u">"_s});
    tick();
    answer({u"20 FROB"_s, u"Syntax error in 20"_s});
    dialogue->errorLineReceived(u"Syntax error in 20"_s);
    ASSERT_EQ(host.outcomes.size(), 1);
    EXPECT_EQ(host.outcomes[0].kind, ModuleError);
    EXPECT_EQ(utf8(host.outcomes[0].errorLine), "Syntax error in 20");
    EXPECT_EQ(utf8(host.outcomes[0].message), "Syntax error in 20\r送信を中止しました．");
    EXPECT_FALSE(host.linkFlags.transferFlag || host.linkFlags.sendFlag);
    EXPECT_FALSE(tick()) << "nothing runs after the report";

    host.linkFlags.listFlag = true;
    dialogue->errorLineReceived(u"Undefined line in 40"_s);
    ASSERT_EQ(host.outcomes.size(), 2);
    EXPECT_EQ(utf8(host.outcomes[1].message), "Undefined line in 40");
    EXPECT_FALSE(host.linkFlags.listFlag);
}

// The panel shows a transfer from "送信" on; the button offers the abort only once the lines go
// out, so until then abort() is no abort and changes nothing.
TEST_F(TransferOutcomes, OnlyATransferSendingItsLinesCanBeAborted) {
    host.editor = {u"10 A=1"_s};
    dialogue->send();
    EXPECT_EQ(dialogue->phase(), TransferPhase::Starting);
    EXPECT_TRUE(host.panelRunning);
    EXPECT_EQ(utf8(host.caption), utf8(kSendCaption.text()));
    dialogue->abort();
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"});
    EXPECT_EQ(dialogue->mode(), CmdMode::TransferWake);
    EXPECT_TRUE(host.outcomes.isEmpty());

    answer({u">"_s});
    ASSERT_TRUE(tick());
    answer({u"EDIT 1"_s});
    ASSERT_TRUE(tick());
    EXPECT_TRUE(dialogue->running());
    EXPECT_EQ(utf8(host.caption), utf8(kAbortCaption.text()));
}

// What the module said before a request is not its answer: a serial number left on the line
// from an earlier call is passed over for the one that follows this request's echo.
TEST_F(TransferOutcomes, LinesFromBeforeARequestAreNoAnswerToIt) {
    answer({u"? SN"_s, u"D1-OLD"_s, u">"_s});
    dialogue->askSerialNumber();
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.sent, QList<QByteArray>{"\r\n"}) << "the old prompt does not answer the wake-up";
    answer({u">"_s});
    ASSERT_TRUE(tick());
    answer({u"? SN"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.serialNumberShown, QString()) << "the line after the old echo is no number";
    answer({u"D1-NEW"_s});
    ASSERT_TRUE(tick());
    EXPECT_EQ(host.serialNumberShown, u"D1-NEW"_s);
    EXPECT_EQ(kinds(), QList{Done});
}

// A request that stopped without a result stays stopped: lines that come later, even a whole
// listing, start nothing.
TEST_F(TransferOutcomes, AStoppedRequestTakesNoLaterAnswer) {
    dialogue->askListing();
    answer({u">"_s});
    ASSERT_TRUE(tick());
    answer({u"LIST"_s, u"10 A=1"_s});
    tickOut();
    ASSERT_EQ(kinds(), QList{NoResult});
    answer({u">LIST"_s, u"10 A=1"_s, u"[12 bytes]"_s, u">"_s});
    dialogue->answerArrived();
    dialogue->promptArrived();
    EXPECT_FALSE(tick());
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(host.outcomes.size(), 1);
}
