#include <cli/commands.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/moduleport.h>
#include <cli/reconnectingline.h>
#include <core/cli/exitstatus.h>
#include <core/device/receiveassembler.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>
#include <core/text/textrules.h>
#include <platform/signalwatcher.h>
#include <session/devicesession.h>
#include <session/portlinks.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRunRequest = u"RUN"_s;

// "RUN" and the program's output until the module's prompt is back. The module echoes the
// request first; one that does not within the grace every answer gets is busy or not there. A
// running program may print for as long as it likes.
class ProgramRun : public QObject {
public:
    explicit ProgramRun(SignalWatcher& signalWatcher)
        : session_(defaultLinkFactory())
        , line_(session_, [this] { finish(ExitStatus::NoAnswer); }) {
        connect(&session_, &DeviceSession::lineReceived, this, &ProgramRun::takeLine);
        connect(&session_, &DeviceSession::promptSeen, this, [this] {
            if (echoed_)
                finish(breaking_ ? ExitStatus::Interrupted : ExitStatus::Success);
        });
        connect(&session_, &DeviceSession::errorLineReceived, this, [this](const QString& line) {
            CliStreams::err(withNewlineBreaks(errorStopMessage(line, false)) + u'\n');
            finish(ExitStatus::ModuleError);
        });
        connect(&signalWatcher, &SignalWatcher::caught, this, &ProgramRun::breakOff);
        noAnswer_.setSingleShot(true);
        connect(&noAnswer_, &QTimer::timeout, this, [this] {
            if (breaking_) {
                finish(ExitStatus::Interrupted);
                return;
            }
            CliStreams::err(withNewlineBreaks(TransferTexts::kNoAnswerOnCommandLine) + u'\n');
            finish(ExitStatus::NoAnswer);
        });
    }

    int run(const CliOptions& options) {
        if (!openModulePort(session_, options))
            return exitCode(ExitStatus::UsageOrFile);
        // A program goes on running while its line is away: once the line is back, its output
        // is shown again until the prompt.
        line_.keep(options);
        // An answer left from before is no sign that the module took this request.
        session_.readAwayPending();
        session_.sendString(kRunRequest);
        noAnswer_.start(TransferDialogue::kAnswerGraceMs);
        if (!finished_)
            loop_.exec();
        return exitCode(status_);
    }

private:
    void takeLine(const QString& line) {
        if (!echoed_) {
            echoed_ = isEchoOf(line, kRunRequest);
            if (echoed_ && !breaking_)
                noAnswer_.stop();
            return;
        }
        CliStreams::out(line + u'\n');
    }

    // Ctrl+C: BREAK, then the module's prompt ends the run; a second one, or a module that does
    // not come back, ends it at once.
    void breakOff() {
        if (breaking_) {
            finish(ExitStatus::Interrupted);
            return;
        }
        breaking_ = true;
        session_.sendInterrupt(ModuleInterrupt::Break);
        noAnswer_.start(TransferDialogue::kAnswerGraceMs);
    }

    void finish(ExitStatus status) {
        if (finished_)
            return;
        finished_ = true;
        status_ = status;
        noAnswer_.stop();
        loop_.quit();
    }

    DeviceSession session_;
    ReconnectingLine line_;
    QTimer noAnswer_;
    QEventLoop loop_;
    bool echoed_ = false;
    bool breaking_ = false;
    bool finished_ = false;
    ExitStatus status_ = ExitStatus::Success;
};

} // namespace

int runProgram(const CliOptions& options, SignalWatcher& signalWatcher) {
    ProgramRun run(signalWatcher);
    return run.run(options);
}
