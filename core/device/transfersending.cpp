// "送信": the checks, the wake-up line end, "EDIT 1", the line-number question, "NEW", then the
// program one line per answer, each answer scanned for the module's error report.

#include <core/device/transferdialogue.h>

#include <core/basic/linenumbers.h>
#include <core/basic/programchecks.h>
#include <core/device/errorline.h>
#include <core/device/sendtext.h>

using namespace TransferTexts;

void TransferDialogue::send() {
    if (!host_.isOpen()) {
        finish(TransferOutcomeKind::NotOpen);
        return;
    }
    if (host_.editorLines().isEmpty()) {
        finish(TransferOutcomeKind::NothingToSend);
        return;
    }
    if (!programPassesChecks())
        return;
    active_ = true;
    verifying_ = false;
    markRequest();
    setPhase(TransferPhase::Starting);
    if (host_.testMode()) {
        mode_ = CmdMode::TransferStart;
    } else {
        host_.sendRequest(QString());
        mode_ = CmdMode::TransferWake;
    }
    wantTick();
}

// Faults found in the program are listed before a byte goes out; the user sends anyway or lands
// on the first one. Test-mode lines carry control tokens the checks do not speak.
bool TransferDialogue::programPassesChecks() {
    if (host_.testMode())
        return true;
    const QList<ProgramFinding> findings =
        checkProgram(host_.editorLines(), {host_.leaveCommentsOut(), false});
    if (findings.isEmpty())
        return true;
    if (listener_.question(TransferQuestion::ProgramChecks, findings) == TransferAnswer::Yes)
        return true;
    host_.showEditorLine(findings.first().editorLine);
    finish(TransferOutcomeKind::ChecksRefused);
    return false;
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
    if (!hasLineNumbers(host_.editorLines())) {
        switch (listener_.question(TransferQuestion::NoLineNumbers, {})) {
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
    }
    sentLines_ = host_.editorLines();
    sentChoices_ = {host_.leaveCommentsOut(), host_.testMode()};
    host_.beginSendingLines();
    setPhase(TransferPhase::Sending);
    host_.clearReceived();
    markRequest();
    if (!host_.testMode())
        host_.sendRequest(kNewRequest);
    sendIdx_ = 0;
    mode_ = CmdMode::TransferLines;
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
        if (!(paced_ ? prompted_ : lineAcknowledged())) {
            if (!waitForAnswer())
                giveUpUnanswered();
            return;
        }
        if (scanForErrors())
            return;
    }
    const QStringList lines = host_.editorLines();
    sendProgramLine(lines);
    if (sendIdx_ < lines.size()) {
        wantTick();
        return;
    }
    endTransfer();
    if (verify_ && !host_.testMode())
        startVerification();
    else
        finish(TransferOutcomeKind::Done);
}

// The answers since the line sent last, from the newest back: an error report ends the transfer
// with its message. True when it did.
bool TransferDialogue::scanForErrors() {
    for (int i = int(lines_.size()) - 1; i >= std::max(mark_, 0); --i) {
        if (!isErrorLine(lines_[i], ErrorLineRule::TransferScan))
            continue;
        // Copied: the message box may let lines arrive.
        const QString line = lines_[i];
        host_.clearFlags();
        mode_ = CmdMode::Idle;
        stopDialogueTicks();
        TransferOutcome outcome;
        outcome.kind = TransferOutcomeKind::ModuleError;
        outcome.lastCommand = lastCommand_;
        outcome.errorLine = line;
        finish(outcome);
        setPhase(TransferPhase::Idle);
        return true;
    }
    return false;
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
        if (sendsInUtf8(text)) {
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
    stopDialogueTicks();
}

void TransferDialogue::abort() {
    if (!running())
        return;
    endTransfer();
    // The module may be waiting in the middle of a line; a bare line end ends it. The flags are
    // already clear, so the grid shows it.
    host_.sendString(QString());
    finish(TransferOutcomeKind::Aborted);
}
