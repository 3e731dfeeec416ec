/*
 * Checks the texts and byte rules used when a program is sent to the device line by line. It
 * covers when a received line counts as the echo of a request and which lines mark a listing. It
 * covers how a source line is cut and rewritten before sending, whether it goes out in UTF-8 or
 * the code page, and how many bytes it takes. It also covers the question and outcome texts the
 * window shows. One test feeds programLineBytes output through a ReceiveAssembler to prove the
 * console reads back exactly what was written. Failures print the line in UTF-8 so Japanese text
 * stays readable.
 */
#include <core/device/transfertexts.h>

#include <core/basic/programchecks.h>
#include <core/device/receiveassembler.h>
#include <core/device/transferlistener.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TransferTexts, EchoOfARequest) {
    struct Case {
        QString line;
        bool echo;
    };
    // An echo is the request itself, optionally behind any number of '>' prompts. Two blanks
    // before a prompt are accepted but three are not, and a blank before the bare request rejects
    // it. Text after a blank is allowed (">LIST 10"), but a lone trailing blank is not. Letter
    // case must match, and an empty line is never an echo.
    const Case cases[] = {
        {u"LIST"_s, true},      {u">LIST"_s, true},    {u">>LIST"_s, true}, {u"  >LIST"_s, true},
        {u"   >LIST"_s, false}, {u"LIST "_s, false},   {u" LIST"_s, false}, {u">LIST 10"_s, true},
        {u"list"_s, false},     {u"10 LIST"_s, false}, {u"? SN"_s, false},  {u""_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isEchoOf(c.line, u"LIST"_s), c.echo) << utf8(c.line);
    // The request's own inner blank has to be matched too, so "?SN" is not the echo of "? SN".
    EXPECT_TRUE(isEchoOf(u">? SN"_s, u"? SN"_s));
    EXPECT_FALSE(isEchoOf(u"?SN"_s, u"? SN"_s));
}

// The cases show the line must start at its first column with '[' and hold lower-case "bytes";
// neither the count nor the closing bracket is needed.
TEST(TransferTexts, ListingMarker) {
    EXPECT_TRUE(isListingMarker(u"[124 bytes]"_s));
    EXPECT_TRUE(isListingMarker(u"[bytes"_s));
    EXPECT_FALSE(isListingMarker(u"124 bytes]"_s));
    EXPECT_FALSE(isListingMarker(u" [124 bytes]"_s));
    EXPECT_FALSE(isListingMarker(u"[124 BYTES]"_s));
}

TEST(TransferTexts, ProgramLineToSend) {
    struct Case {
        QString line;
        bool commentsOut;
        bool testMode;
        QString sent;
        bool utf8;
    };
    // Outer whitespace, here a tab and a trailing CR, is trimmed. Keeping a comment with Japanese
    // letters makes the line UTF-8, while cutting the comment returns it to the code page. Blank
    // and comment-only lines give a null string, so nothing is sent. "<$41>" becomes "A" only in
    // test mode, and "<1 OR B>" is left alone. In the last case the comment is cut before "<$27>"
    // is replaced, so the apostrophe it yields survives.
    const Case cases[] = {
        {u"\t10 PRINT A 'コメント \r"_s, false, false, u"10 PRINT A 'コメント"_s, true},
        {u"10 PRINT A 'コメント"_s, true, false, u"10 PRINT A"_s, false},
        // An apostrophe in a string constant cuts the line all the same.
        {u"10 PRINT \"It's\""_s, true, false, u"10 PRINT \"It"_s, false},
        {u"  ' only a note"_s, true, false, QString(), false},
        {u"   "_s, false, false, QString(), false},
        {u"10 PRINT <$41>"_s, false, true, u"10 PRINT A"_s, false},
        {u"10 PRINT <$41>"_s, false, false, u"10 PRINT <$41>"_s, false},
        {u"10 IF A<1 OR B>2 THEN 5"_s, false, true, u"10 IF A<1 OR B>2 THEN 5"_s, false},
        {u"10 PRINT <$27> 'x"_s, true, true, u"10 PRINT '"_s, true},
    };
    for (const Case& c : cases) {
        // The UTF-8 flag is judged on the rewritten text, so it follows what actually goes out.
        const QString sent = transferLineToSend(c.line, c.commentsOut, c.testMode);
        EXPECT_EQ(utf8(sent), utf8(c.sent)) << utf8(c.line);
        EXPECT_EQ(sendsInUtf8(sent), c.utf8) << utf8(c.line);
    }
}

// ASCII costs one byte each, so "10 PRINT 1" is 10. In a string, あ takes two code-page bytes: 11 +
// 2 = 13. In a comment the line goes in UTF-8, where あ takes three: 12 + 3 = 15. The emoji becomes
// a single '?': 11 + 1 = 12.
TEST(TransferTexts, BytesALineTakesAsSent) {
    EXPECT_EQ(sentByteCount(u"10 PRINT 1"_s), 10);
    EXPECT_EQ(sentByteCount(u"10 PRINT \"あ\""_s), 13) << "two bytes in the code page";
    EXPECT_EQ(sentByteCount(u"10 PRINT 1 'あ"_s), 15) << "three in UTF-8";
    EXPECT_EQ(sentByteCount(u"10 PRINT \"😀\""_s), 12) << "one question mark";
    EXPECT_EQ(sentByteCount(QString()), 0);
}

// The module lists a line as the bytes it was sent; the console reads it back as it was written.
TEST(TransferTexts, ListedLineReadsAsItWasSent) {
    const QString lines[] = {
        u"10 PRINT \"受信\""_s,    // code page
        u"20 PRINT \"あ\" ' 表"_s, // UTF-8, for the comment
        u"30 PRINT \"it's\""_s,    // an apostrophe in a string sends in UTF-8 too
        u"40 A=1"_s,
        u"50 PRINT \"ｱｲｳ\" 'ｶﾅ"_s,
    };
    for (const QString& line : lines) {
        // A new assembler for each line, so no partly received bytes carry over from one case to
        // the next.
        ReceiveAssembler console;
        std::optional<ReceivedLine> shown;
        const QByteArray bytes = programLineBytes(line) + "\r\n";
        console.feed(bytes.constData(), bytes.size(), &shown);
        ASSERT_TRUE(shown);
        EXPECT_EQ(utf8(shown->text), utf8(line));
    }
}

TEST(TransferTexts, Progress) {
    // The first argument is shown plus one, so 11 of 40 reads "12 / 40".
    EXPECT_EQ(transferProgress(11, 40), u"12 / 40"_s);
}

// One table holds every question: its text and whether Cancel is offered beside Yes and No.
TEST(TransferTexts, Questions) {
    // The finding's first field, 0, appears as "1 行目" in the checks question, as the last check
    // below proves.
    const QList<ProgramFinding> findings = {
        {0, 10, ProgramFindingKind::MissingJumpTarget, u"GOTO 500 の飛び先がありません"_s}};
    struct Case {
        TransferQuestion question;
        QString text;
        bool offersCancel;
    };
    const TransferCut cut{{u"10 PRINT 1"_s, u"20 PRINT 2"_s, u"30 PRINT 3"_s}, 2, {}};
    const Case cases[] = {
        {TransferQuestion::ProgramChecks, programChecksQuestion(findings), false},
        {TransferQuestion::NoLineNumbers, TransferTexts::kNoLineNumbers, true},
        {TransferQuestion::LoadListing, TransferTexts::kLoadListing, false},
        {TransferQuestion::ResumeTransfer, resumeQuestionText(cut), true},
    };
    for (const Case& c : cases) {
        // The same findings and cut are passed for every question; each question's text must come
        // only from the part it needs.
        EXPECT_EQ(utf8(transferQuestionText({c.question, findings, cut})), utf8(c.text));
        EXPECT_EQ(transferQuestionOffersCancel(c.question), c.offersCancel) << utf8(c.text);
    }
    // Even with no cut at all, the checks question still lists each finding after its row label.
    EXPECT_TRUE(transferQuestionText({TransferQuestion::ProgramChecks, findings, std::nullopt})
                    .contains(u"1 行目: GOTO 500 の飛び先がありません"_s));
}

// The outcomes the window shows in a box; every other one shows none (a comparison goes to the
// console).
TEST(TransferTexts, OutcomeMessages) {
    // A module error shows its whole stored message, not just the error line.
    TransferOutcome moduleError;
    moduleError.kind = TransferOutcomeKind::ModuleError;
    moduleError.errorLine = u"Syntax error in 20"_s;
    moduleError.message = u"Syntax error in 20\r送信を中止しました．"_s;
    EXPECT_EQ(utf8(transferOutcomeMessage(moduleError).value_or(QString())),
              utf8(moduleError.message));
    const std::pair<TransferOutcomeKind, QString> shown[] = {
        {TransferOutcomeKind::NotOpen, TransferTexts::kNotOpen},
        {TransferOutcomeKind::NoAnswer, TransferTexts::kNoAnswer},
    };
    for (const auto& [kind, text] : shown) {
        TransferOutcome outcome;
        outcome.kind = kind;
        EXPECT_EQ(utf8(transferOutcomeMessage(outcome).value_or(QString())), utf8(text));
    }
    // Every remaining kind gives no message, so the window shows no box for it.
    for (const TransferOutcomeKind kind :
         {TransferOutcomeKind::Done, TransferOutcomeKind::NothingToSend,
          TransferOutcomeKind::ChecksRefused, TransferOutcomeKind::Cancelled,
          TransferOutcomeKind::Aborted, TransferOutcomeKind::LineLost,
          TransferOutcomeKind::NoResult, TransferOutcomeKind::ComparedSame,
          TransferOutcomeKind::ComparedDifferent, TransferOutcomeKind::NoListingToCompare}) {
        TransferOutcome outcome;
        outcome.kind = kind;
        EXPECT_FALSE(transferOutcomeMessage(outcome)) << int(kind);
    }
}
