#include <cli/commands.h>

#include <cli/clistreams.h>
#include <cli/dialoguerun.h>
#include <core/cli/clitexts.h>

namespace {

// The request ends by itself within a few dozen ticks; a module that keeps talking without ever
// giving the number (a running program) is given up on after this.
constexpr int kSerialNumberDeadlineMs = 30'000;

} // namespace

int printSerialNumber(const CliOptions& options, SignalWatcher& signalWatcher) {
    DialogueRun run(options, signalWatcher);
    if (!run.open())
        return exitCode(ExitStatus::UsageOrFile);
    const ExitStatus status =
        run.run([&run] { run.dialogue().askSerialNumber(); }, kSerialNumberDeadlineMs);
    if (run.outcome() && run.outcome()->kind == TransferOutcomeKind::NoResult)
        CliStreams::complain(CliTexts::kNoSerialNumber);
    if (status != ExitStatus::Success)
        return exitCode(status);
    CliStreams::out(run.listener().serialNumber() + u'\n');
    return exitCode(ExitStatus::Success);
}
