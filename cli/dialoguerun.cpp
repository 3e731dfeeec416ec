#include <cli/dialoguerun.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/moduleport.h>
#include <core/device/transfertexts.h>
#include <session/portlinks.h>
#include <sim/tool/signalwatcher.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A module that sends nothing at all for this long while a dialogue waits for it is taken as
// not answering. The dialogue gives up sooner on every wait of its own; this is the backstop.
constexpr int kSilenceLimitMs = 10'000;

} // namespace

DialogueRun::DialogueRun(const CliOptions& options, SignalWatcher& signalWatcher)
    : options_(options)
    , session_(defaultLinkFactory())
    , host_(session_)
    , dialogue_(host_) {
    host_.timer().setInterval(options.tickMs);
    dialogue_.setDevicePaced(options.devicePaced, options.tickMs);
    dialogue_.setVerifyAfterSend(options.verify);

    connect(&host_.timer(), &QTimer::timeout, this,
            [this] { enterDialogue([this] { dialogue_.tick(); }); });
    connect(&session_, &DeviceSession::lineReceived, this,
            [this](const QString& line) { host_.appendConsoleLine(line); });
    connect(&session_, &DeviceSession::promptSeen, this,
            [this](const QString& prompt) { host_.appendConsoleLine(prompt); });
    connect(&session_, &DeviceSession::bytesReceived, this, [this] { silence_.start(); });
    connect(&session_, &DeviceSession::dialogueReset, this, [this] {
        host_.setSendButtonCaption(TransferTexts::kSendCaption);
        host_.setProgressText(QString());
        dialogue_.dialogueReset();
    });
    connect(&session_, &DeviceSession::errorStopped, this, [this](const QString& message) {
        host_.showMessage(message);
        finish(ExitStatus::ModuleError);
    });
    connect(&session_, &DeviceSession::lost, this, [this](const QString& reason) {
        host_.endProgressLine();
        reportLostLine(session_, reason);
        finish(ExitStatus::NoAnswer);
    });
    // Queued, as in the window: the dialogue's step lets events run, which it must not do
    // inside block handling.
    connect(
        &session_, &DeviceSession::promptEndedBlock, this,
        [this] { enterDialogue([this] { dialogue_.promptArrived(); }); }, Qt::QueuedConnection);
    connect(
        &session_, &DeviceSession::blockHandled, this,
        [this] { enterDialogue([this] { dialogue_.answerArrived(); }); }, Qt::QueuedConnection);

    silence_.setSingleShot(true);
    silence_.setInterval(
        std::max(kSilenceLimitMs, 2 * options.tickMs + TransferDialogue::kAnswerGraceMs));
    connect(&silence_, &QTimer::timeout, this, &DialogueRun::giveUpOnSilence);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &DialogueRun::giveUpOnSilence);
    connect(&signalWatcher, &SignalWatcher::caught, this, &DialogueRun::interrupt);
}

bool DialogueRun::open() {
    return openModulePort(session_, options_);
}

ExitStatus DialogueRun::run(const std::function<void()>& start, int deadlineMs) {
    silence_.start();
    deadline_.start(deadlineMs);
    enterDialogue(start);
    if (!finished_)
        loop_.exec();
    silence_.stop();
    deadline_.stop();
    host_.endProgressLine();
    return status_;
}

void DialogueRun::enterDialogue(const std::function<void()>& call) {
    if (finished_)
        return;
    ++depth_;
    call();
    --depth_;
    // Inside a step the timer is off until the step asks for the next tick.
    if (depth_ == 0 && !host_.timer().isActive())
        finish(host_.failure().value_or(ExitStatus::Success));
}

void DialogueRun::finish(ExitStatus status) {
    if (finished_)
        return;
    finished_ = true;
    status_ = host_.failure().value_or(status);
    host_.stopTimer();
    loop_.quit();
}

void DialogueRun::giveUpOnSilence() {
    if (transferRunning())
        dialogue_.sendOrAbort();
    host_.showMessage(TransferTexts::kNoAnswer);
    finish(ExitStatus::NoAnswer);
}

// Ctrl+C or a termination signal: a transfer under way is aborted as its button would.
void DialogueRun::interrupt() {
    if (transferRunning())
        dialogue_.sendOrAbort();
    host_.endProgressLine();
    CliStreams::complain(u"interrupted"_s);
    host_.fail(ExitStatus::Interrupted);
    finish(ExitStatus::Interrupted);
}

bool DialogueRun::transferRunning() const {
    return host_.sendButtonCaption() == TransferTexts::kAbortCaption;
}
