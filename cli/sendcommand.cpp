#include <cli/commands.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/cutrecords.h>
#include <cli/dialoguerun.h>
#include <core/device/transferdialogue.h>
#include <core/files/programfilereading.h>
#include <core/files/programfiletexts.h>

#include <QFile>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The transfer ends by itself (every line answered, an error, or a module silent past the
// silence limit); this only bounds a module that keeps talking without taking the program.
constexpr int kTransferDeadlineMs = 30 * 60'000;

// Why a file is refused, as the command line says it.
QString notTextReason(const ProgramFileReading& reading) {
    switch (*reading.notText) {
    case NotProgramText::Binary:
        return u"a picture or another binary file"_s;
    case NotProgramText::ControlCharacters:
        return u"too many control characters"_s;
    case NotProgramText::Undecodable:
        break;
    }
    return u"too many bytes that are not %1"_s.arg(encodingName(reading.program.format.encoding));
}

// The program file as the editor opens it: its byte-order mark, encoding and line ends decide,
// and a file that is no program text is never sent.
std::optional<QStringList> readProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CliStreams::complain(u"cannot read %1: %2"_s.arg(path, file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        CliStreams::complain(u"cannot read %1: %2"_s.arg(path, file.errorString()));
        return std::nullopt;
    }
    const ProgramFileReading reading = readProgramFileBytes(bytes);
    if (reading.notText) {
        CliStreams::complain(
            u"%1 is not a program text (%2); nothing was sent"_s.arg(path, notTextReason(reading)));
        return std::nullopt;
    }
    if (reading.replaced)
        CliStreams::complain(u"%1: bytes that are not %2 were read as stand-ins"_s.arg(
            path, encodingName(reading.program.format.encoding)));
    return reading.program.lines;
}

} // namespace

int sendProgram(const CliOptions& options, SignalWatcher& signalWatcher) {
    const std::optional<QStringList> program = readProgram(options.programFile);
    if (!program)
        return exitCode(ExitStatus::UsageOrFile);
    if (program->isEmpty()) {
        CliStreams::complain(u"%1 is empty; nothing was sent"_s.arg(options.programFile));
        return exitCode(ExitStatus::UsageOrFile);
    }
    DialogueRun run(options, signalWatcher);
    run.host().setProgram(*program);
    run.listener().setFileName(options.programFile);
    run.listener().setForce(options.force);
    run.listener().setResume(options.resume);
    if (!run.open())
        return exitCode(ExitStatus::UsageOrFile);
    const QString port = run.session().portName();
    const std::optional<TransferCut> cut = CutRecords::load(port);
    if (options.resume &&
        !(cut && resumeIndex(*cut, *program, {false, false, run.dialogue().allInUtf8()})))
        CliStreams::complain(u"%1: no cut transfer of this program to go on with; it is sent "
                             "from the start"_s.arg(options.programFile));
    run.dialogue().setCutTransfer(cut);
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
        CliStreams::complain(u"no listing came back to compare"_s);
        return exitCode(ExitStatus::NoAnswer);
    }
    return exitCode(ExitStatus::Success);
}
