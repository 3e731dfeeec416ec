/*
 * Runs an interactive terminal: bytes from standard input go raw to the module, and the module's
 * bytes go straight to standard output. The run ends on the leave key, a caught signal, a line
 * lost for good, or, once input ends, on silence or the drain limit. finish() records the status
 * and quits the event loop that run() waits in.
 */
#include <cli/commands.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/moduleport.h>
#include <cli/reconnectingline.h>
#include <core/cli/clitexts.h>
#include <core/cli/exitstatus.h>
#include <platform/rawterminal.h>
#include <platform/signalwatcher.h>
#include <platform/standardinput.h>
#include <session/devicesession.h>
#include <session/portlinks.h>

#include <QEventLoop>
#include <QTimer>

namespace {

// Ctrl+] leaves the terminal; every other byte goes to the module.
constexpr char kLeaveKey = 0x1d;
// Standard input ended (a pipe or a file): the module's answers are still shown until it has
// been quiet this long, or at most kDrainLimitMs.
constexpr int kQuietAfterInputMs = 300;
constexpr int kDrainLimitMs = 5'000;

class Terminal : public QObject {
public:
    explicit Terminal(SignalWatcher& signalWatcher)
        : session_(defaultLinkFactory())
        , line_(session_, [this] { finish(ExitStatus::NoAnswer); }) {
        connect(&session_, &DeviceSession::bytesReceived, this, [this](const QByteArray& bytes) {
            CliStreams::outBytes(bytes);
            // Each chunk that arrives after input ended restarts the quiet timer, so draining
            // lasts while the module keeps talking, up to the drain limit.
            if (inputEnded_)
                quiet_.start();
        });
        connect(&signalWatcher, &SignalWatcher::caught, this,
                [this] { finish(ExitStatus::Interrupted); });
        connect(&input_, &StandardInput::received, this, &Terminal::sendTyped);
        connect(&input_, &StandardInput::ended, this, &Terminal::inputEnded);
        quiet_.setSingleShot(true);
        quiet_.setInterval(kQuietAfterInputMs);
        connect(&quiet_, &QTimer::timeout, this, [this] { finish(ExitStatus::Success); });
        drainLimit_.setSingleShot(true);
        connect(&drainLimit_, &QTimer::timeout, this, [this] { finish(ExitStatus::Success); });
    }

    int run(const CliOptions& options) {
        input_.setEnabled(false);
        if (!openModulePort(session_, options))
            return exitCode(ExitStatus::UsageOrFile);
        // What is typed while the line is away goes nowhere, as on a cable pulled out.
        line_.keep(options);
        // The raw terminal lives until run() returns, so the saved mode comes back after the loop
        // quits, whatever ended it.
        RawTerminal terminal;
        CliStreams::setRawTerminal(terminal.isRaw());
        if (terminal.isRaw())
            CliStreams::complain(CliTexts::kTerminalConnected.text().arg(options.port));
        input_.setEnabled(true);
        loop_.exec();
        CliStreams::setRawTerminal(false);
        return exitCode(status_);
    }

private:
    void inputEnded() {
        inputEnded_ = true;
        // The quiet timer starts at once, so input that ends while the module is already silent
        // finishes after 300 ms; the drain limit bounds a module that never falls quiet.
        quiet_.start();
        drainLimit_.start(kDrainLimitMs);
    }

    void sendTyped(const QByteArray& typed) {
        // Bytes before the leave key are still sent: "ab", Ctrl+], "cd" sends "ab" and ends the
        // run, and anything after the key is dropped.
        const qsizetype leave = typed.indexOf(kLeaveKey);
        const QByteArray toSend = leave < 0 ? typed : typed.left(leave);
        if (!toSend.isEmpty())
            session_.sendRaw(toSend);
        if (leave >= 0)
            finish(ExitStatus::Success);
    }

    // Each call writes its status, and the status read after the loop is the last one written.
    void finish(ExitStatus status) {
        status_ = status;
        input_.setEnabled(false);
        loop_.quit();
    }

    DeviceSession session_;
    ReconnectingLine line_;
    StandardInput input_;
    QTimer quiet_;
    QTimer drainLimit_;
    QEventLoop loop_;
    bool inputEnded_ = false;
    ExitStatus status_ = ExitStatus::Success;
};

} // namespace

int runTerminal(const CliOptions& options, SignalWatcher& signalWatcher) {
    Terminal terminal(signalWatcher);
    return terminal.run(options);
}
