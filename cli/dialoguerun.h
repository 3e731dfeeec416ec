#pragma once

#include <cli/consoletransferhost.h>
#include <core/cli/exitstatus.h>
#include <core/device/transferdialogue.h>
#include <session/devicesession.h>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

class SignalWatcher;
struct CliOptions;

// One dialogue with the module from the command line, wired as the main window wires its own:
// the session's lines and prompts go to the console lines, Timer1 ticks the dialogue, the
// module's prompt paces the transfer, and an error stop ends it. The dialogue is over when it no
// longer wants ticks; a silent module and an overall deadline end it too, so nothing waits for
// ever.
class DialogueRun : public QObject {
public:
    DialogueRun(const CliOptions& options, SignalWatcher& signalWatcher);

    // Opens the port the options name; false (and the reason on standard error) when it did not.
    bool open();

    DeviceSession& session() { return session_; }
    ConsoleTransferHost& host() { return host_; }
    TransferDialogue& dialogue() { return dialogue_; }

    // Starts the dialogue with start() and lets events run until it is over; returns what went
    // wrong, Success when nothing did.
    ExitStatus run(const std::function<void()>& start, int deadlineMs);

private:
    // Runs a call into the dialogue; once the outermost one returns with the timer off, the
    // dialogue is over.
    void enterDialogue(const std::function<void()>& call);
    void finish(ExitStatus status);
    void giveUpOnSilence();
    void interrupt();
    bool transferRunning() const;

    const CliOptions& options_;
    DeviceSession session_;
    ConsoleTransferHost host_;
    TransferDialogue dialogue_;
    QTimer silence_;
    QTimer deadline_;
    QEventLoop loop_;
    int depth_ = 0;
    bool finished_ = false;
    ExitStatus status_ = ExitStatus::Success;
};
