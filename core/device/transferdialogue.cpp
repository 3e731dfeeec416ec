#include <core/device/transferdialogue.h>

#include <core/basic/linenumbers.h>
#include <core/basic/programchecks.h>
#include <core/device/errorline.h>
#include <core/device/readback.h>
#include <core/device/receiveassembler.h>
#include <core/device/sendtext.h>
#include <core/device/transfertexts.h>
#include <core/text/textrules.h>

#include <QScopeGuard>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace TransferTexts;

TransferHost::~TransferHost() = default;

namespace {

// The last console line from the end back to line `from` that matches, or -1.
int findBack(const TransferHost& host, int from,
             const std::function<bool(const QString&)>& matches) {
    for (int i = host.consoleLineCount() - 1; i >= std::max(from, 0); --i) {
        if (matches(host.consoleLine(i)))
            return i;
    }
    return -1;
}

} // namespace

TransferDialogue::TransferDialogue(TransferHost& host)
    : host_(host) {
    setDevicePaced(false, kDefaultTickMs);
}

bool TransferDialogue::answered() const {
    return host_.consoleLineCount() - 1 > memo2LastRow_;
}

void TransferDialogue::markConsole() {
    memo2LastRow_ = host_.consoleLineCount() - 1;
    linesSeen_ = host_.consoleLineCount();
    prompted_ = false;
    waitingTicks_ = 0;
}

// The module has echoed the line sent last: a line other than a bare prompt arrived since. The
// second half of a prompt split across reads shows as a ">" line of its own and is no echo, and
// a prompt that comes late answers the line before.
bool TransferDialogue::lineAcknowledged() const {
    for (int i = memo2LastRow_ + 1; i < host_.consoleLineCount(); ++i) {
        const QString line = host_.consoleLine(i);
        if (!isShownPrompt(line))
            return true;
    }
    return false;
}

void TransferDialogue::setDevicePaced(bool paced, int tickMs) {
    paced_ = paced;
    const int tick = std::max(tickMs, 1);
    graceTicks_ = 1 + (kAnswerGraceMs + tick - 1) / tick;
}

// One more tick of waiting for the module. False once it has waited its grace: the caller gives
// up. Only ticks count; a step taken because something arrived always finds what it needs or
// sees the reply grow.
bool TransferDialogue::waitForAnswer() {
    if (++waitingTicks_ > graceTicks_)
        return false;
    wantTick();
    return true;
}

// A reply that comes line by line: every new line is progress and restarts the wait.
bool TransferDialogue::waitQuietly() {
    if (const int lines = host_.consoleLineCount(); lines != linesSeen_) {
        linesSeen_ = lines;
        waitingTicks_ = 0;
        wantTick();
        return true;
    }
    return waitForAnswer();
}

// A request or line went unanswered for the whole grace: a running BASIC program does not answer,
// and neither does a module that is not there.
void TransferDialogue::giveUpUnanswered() {
    verifying_ = false;
    if (host_.cmdMode() == CmdMode::TransferLines)
        endTransfer();
    host_.setPanelRunning(false);
    host_.setCmdMode(CmdMode::Idle);
    host_.showMessage(kNoAnswer);
}

void TransferDialogue::promptArrived() {
    if (!paced_ || host_.testMode())
        return;
    switch (host_.cmdMode()) {
    case CmdMode::TransferWake:
    case CmdMode::TransferStart:
        if (stepping_ || !answered())
            return;
        break;
    case CmdMode::TransferLines:
        if (!lineAcknowledged())
            return;
        prompted_ = true;
        if (stepping_)
            return;
        break;
    default:
        return;
    }
    stepNow();
}

// A step taken as soon as the module answered, instead of at the next tick.
void TransferDialogue::stepNow() {
    dialogueTick_ = false;
    step();
    syncTimer();
}

void TransferDialogue::answerArrived() {
    switch (host_.cmdMode()) {
    case CmdMode::SerialNumberWake:
    case CmdMode::SerialNumberAsked:
    case CmdMode::ListingWake:
    case CmdMode::ListingAsked:
        // Only new lines make a step: one taken without them would count as a quiet tick.
        if (stepping_ || host_.consoleLineCount() == linesSeen_)
            return;
        break;
    default:
        return;
    }
    stepNow();
}

void TransferDialogue::wantTick() {
    dialogueTick_ = true;
    syncTimer();
}

void TransferDialogue::stopDialogueTicks() {
    dialogueTick_ = false;
    syncTimer();
}

void TransferDialogue::syncTimer() {
    const bool wanted = dialogueTick_ || !pendingLines_.isEmpty();
    if (wanted == timerOn_)
        return;
    timerOn_ = wanted;
    if (wanted)
        host_.startTimer();
    else
        host_.stopTimer();
}

void TransferDialogue::sendOrAbort() {
    if (host_.sendButtonCaption().contains(u"中止"_s)) {
        abort();
        return;
    }
    if (!host_.isOpen()) {
        host_.showMessage(kNotOpen);
        return;
    }
    if (host_.editorLineCount() == 0)
        return;
    if (!programPassesChecks())
        return;
    verifying_ = false;
    markConsole();
    host_.setPanelRunning(true);
    if (host_.testMode()) {
        host_.setCmdMode(CmdMode::TransferStart);
    } else {
        host_.sendRequest(QString());
        host_.setCmdMode(CmdMode::TransferWake);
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
    if (host_.ask(programChecksQuestion(findings), false) == TransferAnswer::Yes)
        return true;
    host_.showEditorLine(findings.first().editorLine);
    host_.focusEditor();
    return false;
}

void TransferDialogue::askSerialNumber() {
    if (!host_.isOpen())
        return;
    host_.setSerialNumber(QString());
    markConsole();
    // A bare line end: the module answers with its prompt when it is listening.
    host_.sendRequest(QString());
    host_.setCmdMode(CmdMode::SerialNumberWake);
    wantTick();
}

void TransferDialogue::askListing() {
    if (!host_.isOpen())
        return;
    markConsole();
    host_.sendRequest(QString());
    host_.setCmdMode(CmdMode::ListingWake);
    wantTick();
}

void TransferDialogue::tick() {
    host_.stopTimer();
    timerOn_ = false;
    if (!pendingLines_.isEmpty()) {
        sendNextPendingLine();
    } else if (dialogueTick_) {
        dialogueTick_ = false;
        step();
    }
    syncTimer();
}

void TransferDialogue::step() {
    stepping_ = true;
    const auto done = qScopeGuard([this] { stepping_ = false; });
    switch (const int mode = host_.cmdMode()) {
    case CmdMode::SerialNumberWake:
    case CmdMode::ListingWake:
    case CmdMode::TransferWake:
        wakeAnswered(mode);
        break;
    case CmdMode::SerialNumberAsked:
        serialNumberStep();
        break;
    case CmdMode::ListingAsked:
        listingStep();
        break;
    case CmdMode::TransferStart:
        startSending();
        break;
    case CmdMode::TransferLines:
        linesStep();
        break;
    default:
        break;
    }
}

void TransferDialogue::wakeAnswered(int mode) {
    if (!answered()) {
        if (!waitForAnswer())
            giveUpUnanswered();
        return;
    }
    markConsole();
    QString request = kEditRequest;
    if (mode == CmdMode::SerialNumberWake) {
        host_.flags().listFlag = false;
        request = kSerialNumberRequest;
    } else if (mode == CmdMode::ListingWake) {
        host_.flags().listFlag = true;
        host_.clearGrid();
        request = kListRequest;
    }
    host_.sendRequest(request);
    host_.setCmdMode(mode + 1);
    wantTick();
}

void TransferDialogue::serialNumberStep() {
    const int echo =
        answered()
            ? findBack(host_, memo2LastRow_,
                       [](const QString& line) { return isEchoOf(line, kSerialNumberRequest); })
            : -1;
    // The number comes on the line after the echo, possibly in a later block.
    const bool numberArrived = echo >= 0 && echo + 1 < host_.consoleLineCount();
    if (!numberArrived) {
        if (waitQuietly())
            return;
        if (!answered()) {
            giveUpUnanswered();
            return;
        }
        // Quiet for too long: without an echo there is nothing to read; after one, the number
        // never came.
        if (echo < 0)
            return;
    }
    const QString number = numberArrived ? trimText(host_.consoleLine(echo + 1)) : QString();
    if (!number.isEmpty())
        host_.setSerialNumber(number);
    host_.setCmdMode(CmdMode::Idle);
}

void TransferDialogue::listingStep() {
    if (!answered() || findBack(host_, memo2LastRow_, isListingMarker) < 0) {
        if (waitQuietly())
            return;
        if (verifying_) {
            verifying_ = false;
            host_.setCmdMode(CmdMode::Idle);
            host_.appendConsoleNote(kNoListingForVerification);
        } else if (!answered()) {
            giveUpUnanswered();
        }
        return;
    }
    const int marker = findBack(host_, memo2LastRow_, isListingMarker);
    const int echo = findBack(host_, memo2LastRow_,
                              [](const QString& line) { return isEchoOf(line, kListRequest); });
    if (echo < 0)
        return;
    host_.setCmdMode(CmdMode::Idle);
    const int first = echo + 1;
    const int last = marker - 1;
    if (verifying_) {
        QStringList listing;
        for (int i = first; i <= last; ++i)
            listing << host_.consoleLine(i);
        finishVerification(listing);
        return;
    }
    // The marker right after the echo: the module holds no program, so there is nothing to load.
    if (first > last)
        return;
    if (host_.ask(kLoadListing, false) != TransferAnswer::Yes)
        return;
    QStringList listing;
    for (int i = first; i <= last; ++i)
        listing << host_.consoleLine(i);
    host_.loadListing(listing);
    host_.focusEditor();
}

void TransferDialogue::startSending() {
    // What the module answers to "EDIT 1" is not examined, only that it answered; in test mode
    // nothing was asked.
    if (!host_.testMode() && !answered()) {
        if (!waitForAnswer())
            giveUpUnanswered();
        return;
    }
    host_.setSendButtonCaption(kAbortCaption);
    host_.clearGrid();
    host_.flags().transferFlag = true;
    host_.focusConsole();
    host_.setCmdMode(CmdMode::Idle);
    SendList();
}

void TransferDialogue::SendList() {
    if (!hasLineNumbers(host_.editorLines())) {
        switch (host_.ask(kNoLineNumbers, true)) {
        case TransferAnswer::Yes:
            if (const QStringList lines = host_.editorLines(); !lines.isEmpty())
                host_.replaceEditorLines(
                    addLineNumbers(lines, firstLineNumber(host_.lineNumberBoxText())));
            // Numbering can still leave no line the module takes as numbered (a start number of
            // 0): nothing can be sent, so the transfer ends rather than waiting for an abort.
            if (!hasLineNumbers(host_.editorLines())) {
                endTransfer();
                return;
            }
            break;
        case TransferAnswer::No:
            break;
        case TransferAnswer::Cancel:
            endTransfer();
            return;
        }
    }
    sentLines_ = host_.editorLines();
    sentChoices_ = {host_.leaveCommentsOut(), host_.testMode()};
    host_.flags().sendFlag = true;
    host_.setPanelRunning(true);
    host_.clearReceived();
    markConsole();
    if (!host_.testMode())
        host_.sendRequest(kNewRequest);
    sendIdx_ = 0;
    host_.setCmdMode(CmdMode::TransferLines);
    wantTick();
}

void TransferDialogue::linesStep() {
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
        scanForErrors();
    }
    if (host_.cmdMode() != CmdMode::TransferLines)
        return;
    sendProgramLine();
    if (sendIdx_ < host_.editorLineCount()) {
        wantTick();
        return;
    }
    endTransfer();
    if (verify_ && !host_.testMode())
        startVerification();
}

// The read-back is a "Load LIST" whose listing is compared instead of loaded.
void TransferDialogue::startVerification() {
    verifying_ = true;
    askListing();
}

void TransferDialogue::finishVerification(const QStringList& listing) {
    verifying_ = false;
    const std::optional<ReadbackDifference> difference =
        firstReadbackDifference(sentLines_, listing, sentChoices_);
    for (const QString& line : readbackReport(difference))
        host_.appendConsoleNote(line);
    if (difference && difference->editorLine)
        host_.showEditorLine(*difference->editorLine);
}

// Events run between the lines, so an abort or the receive path's error stop may end the
// transfer meanwhile; the flag is read again after each.
void TransferDialogue::scanForErrors() {
    LinkFlags& flags = host_.flags();
    for (int i = host_.consoleLineCount() - 1; i >= std::max(memo2LastRow_, 0); --i) {
        host_.processEvents();
        if (!flags.transferFlag) {
            host_.setSendButtonCaption(kSendCaption);
            flags.sendFlag = false;
            flags.listFlag = false;
            host_.setCmdMode(CmdMode::Idle);
            return;
        }
        // "クリア" may have emptied the console meanwhile.
        if (i >= host_.consoleLineCount())
            continue;
        const QString line = host_.consoleLine(i);
        if (!isErrorLine(line, ErrorLineRule::TransferScan))
            continue;
        flags.clear();
        host_.setCmdMode(CmdMode::Idle);
        stopDialogueTicks();
        host_.processEvents();
        host_.showMessage(transferErrorMessage(lastCommand_, line));
        host_.setSendButtonCaption(kSendCaption);
        host_.setPanelRunning(false);
        host_.setProgressText(QString());
        return;
    }
}

void TransferDialogue::sendProgramLine() {
    const int count = host_.editorLineCount();
    while (sendIdx_ < count) {
        markConsole();
        host_.setProgressText(transferProgress(sendIdx_, count));
        lastCommand_ = host_.editorLine(sendIdx_);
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
    host_.setPanelRunning(false);
    host_.setProgressText(QString());
    host_.flags().clear();
    host_.setCmdMode(CmdMode::Idle);
    host_.setSendButtonCaption(kSendCaption);
    stopDialogueTicks();
}

void TransferDialogue::abort() {
    endTransfer();
    host_.processEvents();
    // The module may be waiting in the middle of a line; a bare line end ends it. The flags are
    // already clear, so the grid shows it.
    host_.sendString(QString());
}

void TransferDialogue::sendLineAsItIs(const QString& editorLine) {
    const QString text = lineAsItIs(editorLine, host_.testMode());
    if (host_.isOpen() && !text.isEmpty())
        host_.sendString(text);
}

void TransferDialogue::sendLinesAsTheyAre(const QStringList& editorLines) {
    if (!host_.isOpen())
        return;
    const bool seriesRunning = !pendingLines_.isEmpty();
    for (const QString& line : editorLines) {
        if (const QString text = trimText(line); !text.isEmpty())
            pendingLines_ << text;
    }
    if (!seriesRunning && !pendingLines_.isEmpty())
        sendNextPendingLine();
    syncTimer();
}

void TransferDialogue::sendNextPendingLine() {
    if (!host_.isOpen()) {
        pendingLines_.clear();
        return;
    }
    host_.sendString(lineAsItIs(pendingLines_.takeFirst(), host_.testMode()));
}

void TransferDialogue::dialogueReset() {
    dialogueTick_ = false;
    host_.stopTimer();
    timerOn_ = false;
    syncTimer();
}
