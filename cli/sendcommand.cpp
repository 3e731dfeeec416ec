#include <cli/commands.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/cutrecords.h>
#include <cli/dialoguerun.h>
#include <common/settingsstore.h>
#include <core/cli/clitexts.h>
#include <core/device/transferdialogue.h>
#include <core/files/programfilereading.h>
#include <core/files/programfiletexts.h>
#include <core/settings/vessiksettings.h>

#include <QFile>

#include <optional>

namespace {

// The transfer ends by itself (every line answered, an error, or a module silent past the
// silence limit); this only bounds a module that keeps talking without taking the program.
constexpr int kTransferDeadlineMs = 30 * 60'000;

// The program file as the editor opens it: its byte-order mark, encoding and line ends decide,
// and a file that is no program text is never sent.
std::optional<QStringList> readProgram(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        CliStreams::complain(CliTexts::kCannotRead.text().arg(path, file.errorString()));
        return std::nullopt;
    }
    const ProgramFileReading reading = readProgramFileBytes(bytes);
    if (reading.notText) {
        CliStreams::complain(
            CliTexts::kNothingSent.text().arg(notProgramTextMessage(path, reading)));
        return std::nullopt;
    }
    if (reading.replaced)
        CliStreams::complain(CliTexts::kReadWithStandIns.text().arg(
            path, encodingName(reading.program.format.encoding)));
    return reading.program.lines;
}

// --encoding, else the workbench's "文字列を UTF-8 で送る" as the workbench reads it, which is off
// while its settings file holds no such choice.
bool sendsAllInUtf8(const CliOptions& options) {
    if (options.allInUtf8)
        return *options.allInUtf8;
    return readSettings(SettingsStore::ofWorkbench().peek(), {}).stringsInUtf8;
}

} // namespace

int sendProgram(const CliOptions& options, SignalWatcher& signalWatcher) {
    const std::optional<QStringList> program = readProgram(options.programFile);
    if (!program)
        return exitCode(ExitStatus::UsageOrFile);
    if (program->isEmpty()) {
        CliStreams::complain(CliTexts::kNothingSent.text().arg(
            CliTexts::kEmptyFile.text().arg(options.programFile)));
        return exitCode(ExitStatus::UsageOrFile);
    }
    DialogueRun run(options, signalWatcher);
    run.dialogue().setAllInUtf8(sendsAllInUtf8(options));
    run.host().setProgram(*program);
    run.listener().setFileName(options.programFile);
    run.listener().setForce(options.force);
    run.listener().setResume(options.resume);
    if (!run.open())
        return exitCode(ExitStatus::UsageOrFile);
    const QString port = run.session().portName();
    run.dialogue().setCutTransfer(CutRecords::load(port));
    if (options.resume && !run.dialogue().resumePoint())
        CliStreams::complain(CliTexts::kNoCutToResume.text().arg(options.programFile));
    const ExitStatus status = run.run([&run] { run.dialogue().send(); }, kTransferDeadlineMs);
    // What a cut transfer left on the module is remembered for --resume; a whole one ends that.
    if (const std::optional<TransferCut>& left = run.dialogue().cutTransfer())
        CutRecords::save(port, *left);
    else
        CutRecords::forget(port);
    if (status != ExitStatus::Success)
        return exitCode(status);
    // Every line went out but nothing was compared (test mode sends without a read-back).
    if (options.verify && run.outcome()->kind != TransferOutcomeKind::ComparedSame) {
        CliStreams::complain(CliTexts::kNoListingToCompare);
        return exitCode(ExitStatus::NoAnswer);
    }
    return exitCode(ExitStatus::Success);
}
