#include <session/sessiondialogue.h>

#include <session/devicesession.h>

#include <utility>

using namespace Qt::Literals::StringLiterals;

// The front end's listener hears everything first; the outcome is then told to whoever else
// follows the dialogues (a plot that starts afresh, a test).
class SessionDialogue::Relay final : public TransferListener {
public:
    Relay(SessionDialogue& owner, TransferListener& listener)
        : owner_(owner)
        , listener_(listener) {}

    void phaseChanged(TransferPhase phase) override { listener_.phaseChanged(phase); }
    void progress(int lineIndex, int lineCount) override {
        listener_.progress(lineIndex, lineCount);
    }
    void serialNumber(const QString& number) override { listener_.serialNumber(number); }
    void notice(const QString& text) override { listener_.notice(text); }
    void question(const TransferAsk& ask) override { listener_.question(ask); }
    void finished(const TransferOutcome& outcome) override {
        listener_.finished(outcome);
        Q_EMIT owner_.finished(outcome);
    }

private:
    SessionDialogue& owner_;
    TransferListener& listener_;
};

SessionDialogue::SessionDialogue(DeviceSession& session, TransferFront& front,
                                 TransferListener& listener, QObject* parent)
    : QObject(parent)
    , SessionTransferHost(session)
    , front_(front)
    , relay_(std::make_unique<Relay>(*this, listener))
    , dialogue_(*this, *relay_) {
    setObjectName(u"SessionDialogue"_s);
    timer_.setObjectName(u"Timer1"_s);
    timer_.setParent(this);
    timer_.setInterval(TransferDialogue::kDefaultTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { dialogue_.tick(); });

    session_.setDialogueUnderWay([this] { return dialogue_.mode() != CmdMode::Idle; });
    // A loss ends the dialogue before anyone else hears of it, so the loss's box can say how
    // far a transfer it cut had got.
    session_.setLossWitness([this] {
        cutNote_.clear();
        dialogue_.portClosed();
        return std::exchange(cutNote_, QString());
    });
    connect(&session_, &DeviceSession::closed, this, [this] { dialogue_.portClosed(); });
    for (const auto signal : {&DeviceSession::lineReceived, &DeviceSession::promptSeen}) {
        connect(&session_, signal, this, [this](const QString& line) {
            if (takesLine(line))
                dialogue_.lineReceived(line);
        });
    }
    connect(&session_, &DeviceSession::errorLineReceived, this,
            [this](const QString& line) { dialogue_.errorLineReceived(line); });
    // Queued: a step runs once the receive path is done with the block, never inside its
    // handling.
    connect(
        &session_, &DeviceSession::promptEndedBlock, this, [this] { dialogue_.promptArrived(); },
        Qt::QueuedConnection);
    connect(
        &session_, &DeviceSession::blockHandled, this, [this] { dialogue_.answerArrived(); },
        Qt::QueuedConnection);
}

SessionDialogue::~SessionDialogue() {
    session_.setDialogueUnderWay({});
    session_.setLossWitness({});
}

void SessionDialogue::setTiming(int tickMs, bool devicePaced) {
    timer_.setInterval(tickMs);
    dialogue_.setDevicePaced(devicePaced, tickMs);
}

void SessionDialogue::stop() {
    dialogue_.portClosed();
    timer_.stop();
}

void SessionDialogue::appendConsoleNote(const QString& text) {
    cutNote_ = text;
    front_.appendConsoleNote(text);
}

// A module that answers late may still be answering an earlier request: nothing before this
// request's echo is its answer. The echo of the wake-up line end is an empty line, which no
// console shows, so any line answers that one.
bool SessionDialogue::sendRequest(const QString& text) {
    awaitedEcho_.reset();
    if (!text.isEmpty())
        awaitedEcho_ = text;
    return sendString(text);
}

bool SessionDialogue::takesLine(const QString& line) {
    if (awaitedEcho_) {
        if (!isEchoOf(line, *awaitedEcho_))
            return false;
        awaitedEcho_.reset();
    }
    return true;
}
