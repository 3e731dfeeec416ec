#include <cli/dialoguerun.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/moduleport.h>
#include <core/cli/clitexts.h>
#include <core/device/transfertexts.h>
#include <platform/signalwatcher.h>
#include <session/portlinks.h>

#include <algorithm>

namespace {

// A module that sends nothing at all for this long while a dialogue waits for it is taken as
// not answering. The dialogue gives up sooner on every wait of its own; this is the backstop.
constexpr int kSilenceLimitMs = 10'000;
// What was queued for the line when the run ended goes out before the port closes (the line end
// of an abort, say), as long as the line takes it within this time.
constexpr int kLastBytesLimitMs = 2'000;

} // namespace

DialogueRun::DialogueRun(const CliOptions& options, SignalWatcher& signalWatcher,
                         SerialPortComponent::LinkFactory linkFactory)
    : options_(options)
    , session_(linkFactory ? std::move(linkFactory) : defaultLinkFactory())
    , host_(listener_)
    , link_(session_, host_, listener_) {
    link_.setTiming(options.tickMs, options.devicePaced);
    dialogue().setVerifyAfterSend(options.verify);
    listener_.onAnswer([this](TransferAnswer answer) { dialogue().answer(answer); });
    listener_.onFinished([this](const TransferOutcome& outcome) {
        if (finished_)
            return;
        outcome_ = outcome;
        finish(exitStatusOf(outcome.kind));
    });

    connect(&session_, &DeviceSession::bytesReceived, this, [this] { silence_.start(); });
    connect(&session_, &DeviceSession::bytesSent, this,
            [this](const QByteArray& bytes) { unsent_ += bytes.size(); });
    connect(&session_.link(), &SerialLink::bytesSent, this, [this](qint64 count) {
        unsent_ -= count;
        if (unsent_ <= 0)
            lastBytes_.quit();
    });
    // The dialogue has ended by then (the session tells it first); the reason is the port's.
    connect(&session_, &DeviceSession::lost, this, [this](const QString& reason) {
        listener_.endProgressLine();
        reportLostLine(session_, reason);
        finish(ExitStatus::NoAnswer);
    });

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
    start();
    if (!finished_)
        loop_.exec();
    silence_.stop();
    deadline_.stop();
    // Whatever the dialogue still waited for is over with the run.
    link_.stop();
    listener_.endProgressLine();
    sendLastBytes();
    return status_;
}

void DialogueRun::sendLastBytes() {
    if (unsent_ <= 0 || !session_.isOpen())
        return;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &lastBytes_, &QEventLoop::quit);
    connect(&session_, &DeviceSession::lost, &lastBytes_, &QEventLoop::quit);
    limit.start(kLastBytesLimitMs);
    lastBytes_.exec();
}

void DialogueRun::finish(ExitStatus status) {
    if (finished_)
        return;
    finished_ = true;
    status_ = status;
    link_.timer().stop();
    loop_.quit();
}

// The run ends as a no-answer whatever the dialogue does next; a transfer under way is aborted
// as its button would, so the module is not left in the middle of a line.
void DialogueRun::giveUpOnSilence() {
    finish(ExitStatus::NoAnswer);
    listener_.showMessage(TransferTexts::kNoAnswerOnCommandLine);
    dialogue().abort();
}

// Ctrl+C or a termination signal.
void DialogueRun::interrupt() {
    finish(ExitStatus::Interrupted);
    dialogue().abort();
    listener_.endProgressLine();
    CliStreams::complain(CliTexts::kInterrupted);
}
