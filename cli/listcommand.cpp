#include <cli/commands.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/dialoguerun.h>
#include <core/cli/clitexts.h>
#include <core/device/transferdialogue.h>
#include <core/files/programfile.h>

#include <QSaveFile>

namespace {

// A listing never stops while lines keep coming; one that has not ended by then never will.
constexpr int kListingDeadlineMs = 10 * 60'000;

// The program as a text file: UTF-8, LF, a line end after the last line.
QByteArray listingFile(QStringList lines) {
    if (lines.isEmpty())
        return {};
    lines << QString();
    return encodeProgramFile(lines, {TextEncoding::Utf8, false, LineEndStyle::Lf});
}

// Written beside the file and renamed over it, so a failed write leaves the old file whole.
bool writeListing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    CliStreams::complain(CliTexts::kCannotWrite.text().arg(path, file.errorString()));
    return false;
}

} // namespace

int listProgram(const CliOptions& options, SignalWatcher& signalWatcher) {
    DialogueRun run(options, signalWatcher);
    if (!run.open())
        return exitCode(ExitStatus::UsageOrFile);
    const ExitStatus status = run.run([&run] { run.dialogue().askListing(); }, kListingDeadlineMs);
    if (run.outcome() && run.outcome()->kind == TransferOutcomeKind::NoResult)
        CliStreams::complain(CliTexts::kNoListing);
    if (status != ExitStatus::Success)
        return exitCode(status);
    // An empty program is offered to nobody: the module listed nothing and the request is over.
    const QByteArray bytes = listingFile(run.host().listing().value_or(QStringList()));
    if (options.outputFile.isEmpty()) {
        CliStreams::outBytes(bytes);
        return exitCode(ExitStatus::Success);
    }
    return exitCode(writeListing(options.outputFile, bytes) ? ExitStatus::Success
                                                            : ExitStatus::UsageOrFile);
}
