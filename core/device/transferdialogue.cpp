#include <core/device/transferdialogue.h>

#include <core/device/receiveassembler.h>
#include <core/device/transfercut.h>
#include <core/text/textrules.h>

#include <algorithm>

using namespace TransferTexts;

TransferHost::~TransferHost() = default;
TransferListener::~TransferListener() = default;

TransferDialogue::TransferDialogue(TransferHost& host, TransferListener& listener)
    : host_(host)
    , listener_(listener) {
    setDevicePaced(false, kDefaultTickMs);
}

void TransferDialogue::setDevicePaced(bool paced, int tickMs) {
    paced_ = paced;
    const int tick = std::max(tickMs, 1);
    graceTicks_ = 1 + (kAnswerGraceMs + tick - 1) / tick;
}

// Only a dialogue that waits for the module reads its lines; between dialogues the last line is
// all there is to keep, as the one before the next request.
void TransferDialogue::lineReceived(const QString& line) {
    if (!waiting()) {
        lines_ = QStringList{line};
        mark_ = -1;
        linesSeen_ = 0;
        return;
    }
    lines_ << line;
}

bool TransferDialogue::waiting() const {
    return active_ || dialogueTick_ || mode_ != CmdMode::Idle;
}

bool TransferDialogue::answered() const {
    return lines_.size() - 1 > mark_;
}

// The last line from the end back to the mark that matches, or -1.
int TransferDialogue::findBack(bool (*matches)(const QString& line)) const {
    for (int i = int(lines_.size()) - 1; i >= std::max(mark_, 0); --i) {
        if (matches(lines_[i]))
            return i;
    }
    return -1;
}

// A request goes out once what came before it has been handled: false, and nothing sent, when
// that ended the dialogue (the module reported an error meanwhile).
bool TransferDialogue::request(const QString& text) {
    const quint64 run = run_;
    host_.settleInput();
    if (run != run_)
        return false;
    markRequest();
    host_.sendRequest(text);
    return true;
}

// A request or program line goes out: what arrives from now on answers it.
void TransferDialogue::markRequest() {
    if (!lines_.isEmpty())
        lines_ = QStringList{lines_.last()};
    mark_ = int(lines_.size()) - 1;
    linesSeen_ = lines_.size();
    prompted_ = false;
    waitingTicks_ = 0;
}

// The module has echoed the line sent last: a line other than a bare prompt arrived since. The
// second half of a prompt split across reads shows as a ">" line of its own and is no echo, and
// a prompt that comes late answers the line before.
bool TransferDialogue::lineAcknowledged() const {
    for (qsizetype i = mark_ + 1; i < lines_.size(); ++i) {
        if (!isShownPrompt(lines_[i]))
            return true;
    }
    return false;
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
    if (lines_.size() != linesSeen_) {
        linesSeen_ = lines_.size();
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
    TransferOutcome outcome;
    outcome.kind = TransferOutcomeKind::NoAnswer;
    if (mode_ == CmdMode::TransferLines) {
        outcome.cut = noteCut(lineAcknowledged());
        endTransfer();
    }
    setPhase(TransferPhase::Idle);
    mode_ = CmdMode::Idle;
    finish(outcome);
}

void TransferDialogue::setPhase(TransferPhase phase) {
    if (phase == phase_)
        return;
    phase_ = phase;
    listener_.phaseChanged(phase);
}

// A dialogue the user asked for begins; one that was waiting is replaced without an outcome.
void TransferDialogue::start() {
    ++run_;
    active_ = true;
    asking_.reset();
}

void TransferDialogue::finish(TransferOutcome outcome) {
    ++run_;
    active_ = false;
    asking_.reset();
    listener_.finished(outcome);
}

void TransferDialogue::finish(TransferOutcomeKind kind) {
    TransferOutcome outcome;
    outcome.kind = kind;
    finish(std::move(outcome));
}

// The dialogue waits in the question, ticking no more, until answer() brings the word. The
// listener may answer from inside the call, so nothing may follow an ask() in its step.
void TransferDialogue::ask(TransferAsk ask) {
    asking_ = ask.question;
    stopDialogueTicks();
    listener_.question(ask);
}

void TransferDialogue::answer(TransferAnswer answer) {
    if (!asking_)
        return;
    const TransferQuestion question = *asking_;
    asking_.reset();
    switch (question) {
    case TransferQuestion::ProgramChecks:
        checksAnswered(answer);
        break;
    case TransferQuestion::ResumeTransfer:
        resumeAnswered(answer);
        break;
    case TransferQuestion::NoLineNumbers:
        numberingAnswered(answer);
        break;
    case TransferQuestion::LoadListing:
        loadListingAnswered(answer);
        break;
    }
    syncTimer();
}

void TransferDialogue::promptArrived() {
    if (!paced_ || host_.testMode() || !dialogueTick_)
        return;
    switch (mode_) {
    case CmdMode::TransferWake:
    case CmdMode::TransferStart:
        if (!answered())
            return;
        break;
    case CmdMode::TransferLines:
        if (!lineAcknowledged())
            return;
        prompted_ = true;
        break;
    default:
        return;
    }
    stepNow();
}

void TransferDialogue::answerArrived() {
    // Only new lines make a step: one taken without them would count as a quiet tick.
    if (!dialogueTick_ || lines_.size() == linesSeen_)
        return;
    // The wake-up keeps its tick: any line answers it, and a program still printing its last
    // lines would otherwise take the request, which it does not read.
    switch (mode_) {
    case CmdMode::SerialNumberAsked:
    case CmdMode::ListingAsked:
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
    switch (mode_) {
    case CmdMode::SerialNumberWake:
    case CmdMode::ListingWake:
    case CmdMode::TransferWake:
        wakeAnswered();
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
    case CmdMode::Idle:
        break;
    }
}

// The module answered the wake-up line end with its prompt: the request itself goes out.
void TransferDialogue::wakeAnswered() {
    if (!answered()) {
        if (!waitForAnswer())
            giveUpUnanswered();
        return;
    }
    QString text = kEditRequest;
    CmdMode next = CmdMode::TransferStart;
    if (mode_ == CmdMode::SerialNumberWake) {
        host_.endListing();
        text = kSerialNumberRequest;
        next = CmdMode::SerialNumberAsked;
    } else if (mode_ == CmdMode::ListingWake) {
        host_.beginListing();
        host_.clearGrid();
        text = kListRequest;
        next = CmdMode::ListingAsked;
    }
    if (!request(text))
        return;
    mode_ = next;
    wantTick();
}

// The receive path's error stop: whatever ran is over (only pending selected lines keep their
// ticks), and the box says what the module reported, and that sending stopped when lines were
// going out.
void TransferDialogue::errorLineReceived(const QString& line) {
    TransferOutcome outcome;
    outcome.kind = TransferOutcomeKind::ModuleError;
    outcome.errorLine = line;
    outcome.message = errorStopMessage(line, host_.flags().sendFlag);
    outcome.cut = noteCut(false);
    host_.clearFlags();
    mode_ = CmdMode::Idle;
    verifying_ = false;
    linesGoing_ = false;
    stopDialogueTicks();
    setPhase(TransferPhase::Idle);
    finish(std::move(outcome));
}

void TransferDialogue::portClosed() {
    pendingLines_.clear();
    TransferOutcome outcome;
    outcome.kind = TransferOutcomeKind::LineLost;
    outcome.cut = noteCut(lineAcknowledged());
    mode_ = CmdMode::Idle;
    verifying_ = false;
    linesGoing_ = false;
    stopDialogueTicks();
    setPhase(TransferPhase::Idle);
    // A listing already in hand can still be loaded: only the question is left of it.
    if (active_ && asking_ != TransferQuestion::LoadListing)
        finish(std::move(outcome));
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
