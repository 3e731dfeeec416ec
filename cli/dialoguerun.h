#pragma once

#include <cli/consoletransferhost.h>
#include <cli/consoletransferlistener.h>
#include <core/cli/exitstatus.h>
#include <core/device/transferdialogue.h>
#include <session/devicesession.h>
#include <session/sessiondialogue.h>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class SignalWatcher;
struct CliOptions;

// One dialogue with the module from the command line, wired to the session as the window's is
// (SessionDialogue). The run is over with the dialogue's outcome, whose kind is the exit status;
// a silent module and an overall deadline end it too, so nothing waits for ever.
class DialogueRun : public QObject {
public:
    // The ports open through linkFactory (the system's and the simulated module's by default).
    DialogueRun(const CliOptions& options, SignalWatcher& signalWatcher,
                SerialPortComponent::LinkFactory linkFactory = {});

    // Opens the port the options name; false (and the reason on standard error) when it did not.
    bool open();

    DeviceSession& session() { return session_; }
    ConsoleTransferHost& host() { return host_; }
    ConsoleTransferListener& listener() { return listener_; }
    TransferDialogue& dialogue() { return link_.dialogue(); }

    // Starts the dialogue with start() and lets events run until it is over; returns what went
    // wrong, Success when nothing did.
    ExitStatus run(const std::function<void()>& start, int deadlineMs);
    // How the dialogue ended; nothing when the run ended otherwise (a silent module, a signal).
    std::optional<TransferOutcome> outcome() const { return outcome_; }

private:
    void finish(ExitStatus status);
    void sendLastBytes();
    void giveUpOnSilence();
    void interrupt();

    const CliOptions& options_;
    DeviceSession session_;
    ConsoleTransferListener listener_;
    ConsoleTransferHost host_;
    SessionDialogue link_;
    QTimer silence_;
    QTimer deadline_;
    QEventLoop loop_;
    // Bytes handed to the link that it has not reported sent yet.
    qint64 unsent_ = 0;
    QEventLoop lastBytes_;
    bool finished_ = false;
    ExitStatus status_ = ExitStatus::Success;
    std::optional<TransferOutcome> outcome_;
};
