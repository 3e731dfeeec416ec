#include <cli/consoletransferhost.h>

#include <cli/clistreams.h>
#include <core/basic/programchecks.h>
#include <core/cli/progressbar.h>
#include <core/device/readback.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>
#include <core/text/textrules.h>
#include <session/devicesession.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProgressBarCells = 30;

} // namespace

ConsoleTransferHost::ConsoleTransferHost(DeviceSession& session)
    : SessionTransferHost(session)
    , caption_(TransferTexts::kSendCaption) {}

void ConsoleTransferHost::setProgram(const QStringList& lines, const QString& fileName) {
    editor_ = lines;
    fileName_ = fileName;
}

void ConsoleTransferHost::appendConsoleLine(const QString& line) {
    if (awaitedEcho_) {
        if (!isEchoOf(line, *awaitedEcho_))
            return;
        awaitedEcho_.reset();
    }
    console_ << line;
}

// A module that answers late may still be answering an earlier request, or a run of the command
// before this one: nothing of that is the answer to this request.
bool ConsoleTransferHost::sendRequest(const QString& text) {
    session_.readAwayPending();
    awaitedEcho_.reset();
    if (!text.isEmpty())
        awaitedEcho_ = text;
    return sendString(text);
}

void ConsoleTransferHost::fail(ExitStatus status) {
    if (!failure_)
        failure_ = status;
}

void ConsoleTransferHost::endProgressLine() {
    if (!progressLineOpen_)
        return;
    progressLineOpen_ = false;
    CliStreams::err(u"\n"_s);
}

// A note stands in the console like the window's, so the dialogue counts it as a console line.
void ConsoleTransferHost::appendConsoleNote(const QString& text) {
    console_ << text;
    endProgressLine();
    CliStreams::out(text + u'\n');
    sawComparison_ = true;
    if (isReadbackFailure(text))
        fail(ExitStatus::NoAnswer);
}

// The questions are answered as the command line asked beforehand: a listing is always taken,
// a program without line numbers is never numbered, and faults the checks found stop the
// transfer unless --force was given.
TransferAnswer ConsoleTransferHost::ask(const QString& question, bool withCancel) {
    if (question == TransferTexts::kLoadListing)
        return TransferAnswer::Yes;
    endProgressLine();
    if (question == TransferTexts::kNoLineNumbers) {
        CliStreams::complain(u"%1: no line numbers found; nothing was sent"_s.arg(fileName_));
        fail(ExitStatus::UsageOrFile);
        return withCancel ? TransferAnswer::Cancel : TransferAnswer::No;
    }
    reportFindings();
    if (force_)
        return TransferAnswer::Yes;
    CliStreams::complain(
        u"%1: not sent because of the problems above (--force sends anyway)"_s.arg(fileName_));
    fail(ExitStatus::UsageOrFile);
    return TransferAnswer::No;
}

// The findings the question lists, one per line with the file and row, as compilers report.
void ConsoleTransferHost::reportFindings() {
    for (const ProgramFinding& finding : checkProgram(editor_, {leaveCommentsOut(), false}))
        CliStreams::err(
            u"%1:%2: %3\n"_s.arg(fileName_).arg(finding.editorLine + 1).arg(finding.message));
}

void ConsoleTransferHost::showMessage(const QString& text) {
    endProgressLine();
    CliStreams::err(withNewlineBreaks(text) + u'\n');
    fail(exitStatusOfMessage(text));
}

void ConsoleTransferHost::processEvents() {
    QCoreApplication::processEvents();
}

// A bar redrawn in place on a terminal; one line per step for a log or a pipe.
void ConsoleTransferHost::setProgressText(const QString& text) {
    const std::optional<TransferProgressCount> progress = readTransferProgress(text);
    if (!progress) {
        endProgressLine();
        return;
    }
    if (!CliStreams::errIsTerminal()) {
        CliStreams::err(text + u'\n');
        return;
    }
    progressLineOpen_ = true;
    CliStreams::err(u'\r' + progressBar(progress->line, progress->lineCount, kProgressBarCells));
}
