/*
 * Implements the echo and marker tests, the preparation of program lines and their byte counts,
 * and the texts that the dialogues' questions and outcomes show. A line to send is trimmed, cut at
 * its first apostrophe when comments are left out, and decoded only in test mode and only when it
 * holds control tokens. Whether it goes in UTF-8 depends on whether an apostrophe is still left
 * after that. Each question is looked up in a table row that holds its Cancel flag and a function
 * that builds its text from the ask.
 */
#include <core/device/transfertexts.h>

#include <core/basic/programchecks.h>
#include <core/device/controltokens.h>
#include <core/device/transfercut.h>
#include <core/device/transferlistener.h>
#include <core/text/ansicodepage.h>
#include <core/text/textrules.h>

#include <algorithm>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// Text without control tokens passes through unchanged, even in test mode.
QString decodedInTestMode(const QString& text, bool testMode) {
    return testMode && holdsControlTokens(text) ? decodeControlTokens(text) : text;
}

} // namespace

bool isEchoOf(const QString& line, const QString& request) {
    if (line == request)
        return true;
    // The ">" must sit at index 0, 1 or 2, so " >? SN" matches at 1, while "10 PRINT >LIST" finds
    // it at 9 and is not an echo.
    const qsizetype at = line.indexOf(u'>' + request);
    return at >= 0 && at <= 2;
}

bool isListingMarker(const QString& line) {
    // The search for "bytes" starts after the bracket, and no number or closing bracket is
    // required.
    return line.startsWith(u'[') && line.indexOf(u"bytes"_s, 1) >= 0;
}

QString transferLineToSend(const QString& editorLine, bool leaveCommentsOut, bool testMode) {
    QString text = trimText(editorLine);
    if (leaveCommentsOut) {
        const qsizetype apostrophe = text.indexOf(u'\'');
        if (apostrophe >= 0)
            text = trimText(text.left(apostrophe));
    }
    return decodedInTestMode(text, testMode);
}

bool sendsInUtf8(const QString& text, bool allInUtf8) {
    // After transferLineToSend has left comments out, no apostrophe remains, so such lines go in
    // the code page unless allInUtf8 is set.
    return allInUtf8 || text.contains(u'\'');
}

QByteArray programLineBytes(const QString& text, bool allInUtf8) {
    return sendsInUtf8(text, allInUtf8) ? text.toUtf8() : toAnsi(text);
}

qsizetype sentByteCount(const QString& text, bool allInUtf8) {
    // ASCII is one byte in either encoding, and most program lines hold nothing else.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.size();
    // Any non-ASCII character forces a real encoding to count the bytes; in UTF-8 a kana takes
    // three.
    return programLineBytes(text, allInUtf8).size();
}

QString lineAsItIs(const QString& editorLine, bool testMode) {
    return decodedInTestMode(trimText(editorLine), testMode);
}

QString transferProgress(int sendIdx, int lineCount) {
    // sendIdx counts from 0, so index 11 of 40 shows "12 / 40".
    return QString::number(sendIdx + 1) + u" / "_s + QString::number(lineCount);
}

namespace {

struct QuestionRow {
    TransferQuestion question;
    // Set for NoLineNumbers and ResumeTransfer, the questions whose answers include cancelling.
    bool offersCancel;
    QString (*text)(const TransferAsk& ask);
};

// Every question the dialogues ask, with its text and buttons.
const QuestionRow kQuestions[] = {
    {TransferQuestion::ProgramChecks, false,
     [](const TransferAsk& ask) {
         return programChecksQuestion(ask.findings);
     }},
    {TransferQuestion::NoLineNumbers, true,
     [](const TransferAsk&) -> QString {
         return TransferTexts::kNoLineNumbers;
     }},
    {TransferQuestion::LoadListing, false,
     [](const TransferAsk&) -> QString {
         return TransferTexts::kLoadListing;
     }},
    {TransferQuestion::ResumeTransfer, true,
     [](const TransferAsk& ask) {
         // A ResumeTransfer ask without a cut gets an empty text.
         return ask.cut ? resumeQuestionText(*ask.cut) : QString();
     }},
};

const QuestionRow& rowOf(TransferQuestion question) {
    // Every TransferQuestion value needs a row in kQuestions, because the row that is found is
    // used without a check.
    return *std::find_if(std::begin(kQuestions), std::end(kQuestions),
                         [question](const QuestionRow& row) { return row.question == question; });
}

} // namespace

QString transferQuestionText(const TransferAsk& ask) {
    return rowOf(ask.question).text(ask);
}

bool transferQuestionOffersCancel(TransferQuestion question) {
    return rowOf(question).offersCancel;
}

std::optional<QString> transferOutcomeMessage(const TransferOutcome& outcome) {
    switch (outcome.kind) {
    case TransferOutcomeKind::NotOpen:
        return TransferTexts::kNotOpen;
    case TransferOutcomeKind::NoAnswer:
        return TransferTexts::kNoAnswer;
    case TransferOutcomeKind::ModuleError:
        // The box shows message, the prepared text, not errorLine.
        return outcome.message;
    // The others speak for themselves or in the console.
    case TransferOutcomeKind::Done:
    case TransferOutcomeKind::NothingToSend:
    case TransferOutcomeKind::ChecksRefused:
    case TransferOutcomeKind::Cancelled:
    case TransferOutcomeKind::Aborted:
    case TransferOutcomeKind::LineLost:
    case TransferOutcomeKind::NoResult:
    case TransferOutcomeKind::ComparedSame:
    case TransferOutcomeKind::ComparedDifferent:
    case TransferOutcomeKind::NoListingToCompare:
        break;
    }
    // Every kind except NotOpen, NoAnswer and ModuleError ends here without a box.
    return std::nullopt;
}
