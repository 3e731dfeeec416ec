// "送信": the checks, going on with a cut transfer or not, the wake-up line end, "EDIT 1", the
// line-number question, "NEW", then the program one line per answer.

#include <core/device/transferdialogue.h>

#include <core/basic/linenumbers.h>
#include <core/basic/programchecks.h>
#include <core/device/sendtext.h>
#include <core/device/transfercut.h>

#include <utility>

using namespace TransferTexts;

void TransferDialogue::send() {
    if (!host_.isOpen()) {
        finish(TransferOutcomeKind::NotOpen);
        return;
    }
    const QStringList lines = host_.editorLines();
    if (lines.isEmpty()) {
        finish(TransferOutcomeKind::NothingToSend);
        return;
    }
    start();
    verifying_ = false;
    resumeFrom_.reset();
    utf8Note_.clear();
    // Faults found in the program are listed before a byte goes out; the user sends anyway or
    // lands on the first one. Lines whose strings go in UTF-8 are only noted. Test-mode lines
    // carry control tokens the checks do not speak.
    if (!host_.testMode()) {
        QList<ProgramFinding> findings = checkProgram(lines, choices());
        utf8Note_ = utf8TextNote(findings);
        findings.removeIf([](const ProgramFinding& f) { return !asksBeforeSending(f); });
        if (!findings.isEmpty()) {
            firstFinding_ = findings.first().editorLine;
            ask({TransferQuestion::ProgramChecks, std::move(findings), std::nullopt});
            return;
        }
    }
    checksAnswered(TransferAnswer::Yes);
}

std::optional<int> TransferDialogue::resumePoint() const {
    return cut_ ? resumeIndex(*cut_, host_.editorLines(), choices()) : std::nullopt;
}

TransferChoices TransferDialogue::choices() const {
    return {host_.leaveCommentsOut(), host_.testMode(), allInUtf8_};
}

void TransferDialogue::checksAnswered(TransferAnswer answer) {
    if (answer != TransferAnswer::Yes) {
        host_.showEditorLine(firstFinding_);
        finish(TransferOutcomeKind::ChecksRefused);
        return;
    }
    // The checks looked at the whole program; going on from a cut transfer sends the rest.
    if (resumePoint()) {
        ask({TransferQuestion::ResumeTransfer, {}, cut_});
        return;
    }
    wakeForTransfer();
}

void TransferDialogue::resumeAnswered(TransferAnswer answer) {
    switch (answer) {
    case TransferAnswer::Yes:
        resumeFrom_ = resumePoint();
        break;
    case TransferAnswer::No:
        break;
    case TransferAnswer::Cancel:
        finish(TransferOutcomeKind::Cancelled);
        return;
    }
    wakeForTransfer();
}

void TransferDialogue::wakeForTransfer() {
    if (!utf8Note_.isEmpty())
        listener_.notice(std::exchange(utf8Note_, QString()));
    setPhase(TransferPhase::Starting);
    if (host_.testMode()) {
        markRequest();
        mode_ = CmdMode::TransferStart;
    } else {
        if (!request(QString()))
            return;
        mode_ = CmdMode::TransferWake;
    }
    wantTick();
}

void TransferDialogue::startSending() {
    // What the module answers to "EDIT 1" is not examined, only that it answered; in test mode
    // nothing was asked.
    if (!host_.testMode() && !answered()) {
        if (!waitForAnswer())
            giveUpUnanswered();
        return;
    }
    setPhase(TransferPhase::Sending);
    host_.clearGrid();
    host_.beginTransfer();
    mode_ = CmdMode::Idle;
    SendList();
}

void TransferDialogue::SendList() {
    // Going on with a cut transfer, the numbering was settled when it began.
    if (!resumeFrom_ && !hasLineNumbers(host_.editorLines())) {
        ask({TransferQuestion::NoLineNumbers, {}, std::nullopt});
        return;
    }
    startLines();
}

void TransferDialogue::numberingAnswered(TransferAnswer answer) {
    switch (answer) {
    case TransferAnswer::Yes:
        if (const QStringList lines = host_.editorLines(); !lines.isEmpty())
            host_.replaceEditorLines(
                addLineNumbers(lines, firstLineNumber(host_.firstLineNumberText())));
        // Numbering can still leave no line the module takes as numbered (a start number of
        // 0): nothing can be sent, so the transfer ends rather than waiting for an abort.
        if (!hasLineNumbers(host_.editorLines())) {
            endTransfer();
            finish(TransferOutcomeKind::NothingToSend);
            return;
        }
        break;
    case TransferAnswer::No:
        break;
    case TransferAnswer::Cancel:
        endTransfer();
        finish(TransferOutcomeKind::Cancelled);
        return;
    }
    startLines();
}

// "NEW" erases the module's program before the lines go out; going on with a cut transfer keeps
// what the module took and sends the rest.
void TransferDialogue::startLines() {
    sentLines_ = host_.editorLines();
    sentChoices_ = choices();
    host_.beginSendingLines();
    setPhase(TransferPhase::Sending);
    host_.clearReceived();
    sendIdx_ = resumeFrom_.value_or(0);
    linesGoing_ = true;
    mode_ = CmdMode::TransferLines;
    if (resumeFrom_) {
        // Nothing to ask first: the first line still to go goes out now, as "NEW" would.
        markRequest();
        linesStep();
        return;
    }
    if (host_.testMode()) {
        // Nothing is asked in test mode: the first line goes out at the next tick.
        markRequest();
    } else if (!request(kNewRequest)) {
        return;
    }
    wantTick();
}

void TransferDialogue::linesStep() {
    // BREAK or RESET cleared the flag: the transfer goes no further, and the button still offers
    // the abort that ends it.
    if (!host_.flags().transferFlag)
        return;
    if (!host_.testMode()) {
        // Paced by the module, its prompt says it is ready; paced by the ticks, its echo of the
        // line sent last.
        const bool firstOfResumed = resumeFrom_ && sendIdx_ == *resumeFrom_;
        if (!firstOfResumed && !(paced_ ? prompted_ : lineAcknowledged())) {
            if (!waitForAnswer())
                giveUpUnanswered();
            return;
        }
    }
    const QStringList lines = host_.editorLines();
    sendProgramLine(lines);
    if (sendIdx_ < lines.size()) {
        wantTick();
        return;
    }
    endTransfer();
    cut_.reset();
    if (verify_ && !host_.testMode())
        startVerification();
    else
        finish(TransferOutcomeKind::Done);
}

void TransferDialogue::sendProgramLine(const QStringList& editorLines) {
    const int count = int(editorLines.size());
    while (sendIdx_ < count) {
        markRequest();
        listener_.progress(sendIdx_, count);
        lastCommand_ = editorLines[sendIdx_];
        const QString text =
            transferLineToSend(lastCommand_, host_.leaveCommentsOut(), host_.testMode());
        ++sendIdx_;
        // A line that sends nothing gets no answer to wait for: on to the next one at once.
        if (text.isEmpty())
            continue;
        if (sendsInUtf8(text, allInUtf8_)) {
            // The module keeps comments in UTF-8, which the code page cannot carry.
            const QString line = withLineEnd(text, host_.lineEnd());
            host_.clearReceived();
            host_.sendRawBytes(line.toUtf8());
            host_.showSentInGrid(line);
        } else {
            host_.sendString(text);
        }
        return;
    }
}

void TransferDialogue::endTransfer() {
    setPhase(TransferPhase::Idle);
    host_.clearFlags();
    mode_ = CmdMode::Idle;
    linesGoing_ = false;
    stopDialogueTicks();
}

// How far a transfer got that ends before its last line: the lines before the one sent last went,
// and that one too when the module took it. The console notes it, and the next "送信" of the
// same program may go on from there. Nothing once the lines are no longer going out.
std::optional<TransferCut> TransferDialogue::noteCut(bool lastLineTaken) {
    if (!linesGoing_ || host_.testMode())
        return std::nullopt;
    const bool lineSent = sendIdx_ > resumeFrom_.value_or(0);
    TransferCut cut;
    cut.lines = sentLines_;
    cut.choices = sentChoices_;
    cut.acknowledged = lineSent && !lastLineTaken ? sendIdx_ - 1 : sendIdx_;
    cut_ = cut;
    host_.appendConsoleNote(transferCutNote(cut));
    return cut;
}

void TransferDialogue::abort() {
    if (!running())
        return;
    TransferOutcome outcome;
    outcome.kind = TransferOutcomeKind::Aborted;
    outcome.cut = noteCut(lineAcknowledged());
    endTransfer();
    // The module may be waiting in the middle of a line; a bare line end ends it. The flags are
    // already clear, so the grid shows it.
    host_.sendString(QString());
    finish(std::move(outcome));
}
