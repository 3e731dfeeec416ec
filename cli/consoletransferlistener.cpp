/*
 * Reports transfer events on standard error and answers each question as soon as it is asked. On a
 * terminal, progress redraws one bar in place after a carriage return; otherwise it prints one
 * line per step. progressLineOpen_ records that a bar stands unfinished, so that every message,
 * finding and note first ends it with a newline.
 */
#include <cli/consoletransferlistener.h>

#include <cli/clistreams.h>
#include <core/cli/clitexts.h>
#include <core/cli/progressbar.h>
#include <core/device/transfertexts.h>
#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Width of the bar drawn on a terminal.
constexpr int kProgressBarCells = 30;

// The window's message, but the command line names its own key where the window names a button.
std::optional<QString> outcomeMessage(const TransferOutcome& outcome) {
    // Only NoAnswer is replaced with the command line's text; if transferOutcomeMessage gives
    // nullopt, nothing is shown.
    if (outcome.kind == TransferOutcomeKind::NoAnswer)
        return TransferTexts::kNoAnswerOnCommandLine;
    return transferOutcomeMessage(outcome);
}

} // namespace

void ConsoleTransferListener::showMessage(const QString& text) {
    endProgressLine();
    CliStreams::err(withNewlineBreaks(text) + u'\n');
}

void ConsoleTransferListener::endProgressLine() {
    if (!progressLineOpen_)
        return;
    progressLineOpen_ = false;
    CliStreams::err(u"\n"_s);
}

void ConsoleTransferListener::phaseChanged(TransferPhase phase) {
    if (phase == TransferPhase::Idle)
        endProgressLine();
}

void ConsoleTransferListener::progress(int lineIndex, int lineCount) {
    // When standard error is redirected there is no bar to redraw, so each step becomes a line of
    // its own.
    if (!CliStreams::errIsTerminal()) {
        CliStreams::err(transferProgress(lineIndex, lineCount) + u'\n');
        return;
    }
    progressLineOpen_ = true;
    // The zero-based index is shown as lines done, so index 0 of 300 draws as 1 of 300.
    CliStreams::err(u'\r' + progressBar(lineIndex + 1, lineCount, kProgressBarCells));
}

void ConsoleTransferListener::question(const TransferAsk& ask) {
    // With no answer callback set, the question stays unanswered.
    if (answer_)
        answer_(answerTo(ask));
}

TransferAnswer ConsoleTransferListener::answerTo(const TransferAsk& ask) {
    switch (ask.question) {
    case TransferQuestion::LoadListing:
        return TransferAnswer::Yes;
    // A program without line numbers is never numbered here; the transfer is cancelled with a
    // nothing-sent message.
    case TransferQuestion::NoLineNumbers:
        endProgressLine();
        CliStreams::complain(
            CliTexts::kNothingSent.text().arg(CliTexts::kNoLineNumbers.text().arg(fileName_)));
        return TransferAnswer::Cancel;
    case TransferQuestion::ResumeTransfer:
        return resume_ ? TransferAnswer::Yes : TransferAnswer::No;
    case TransferQuestion::ProgramChecks:
        break;
    }
    // Only ProgramChecks reaches this point: print the findings, then send anyway with --force or
    // refuse without it.
    endProgressLine();
    // One per line with the file and row, as compilers report.
    for (const ProgramFinding& finding : ask.findings)
        CliStreams::err(
            u"%1:%2: %3\n"_s.arg(fileName_).arg(finding.editorLine + 1).arg(finding.message));
    if (force_)
        return TransferAnswer::Yes;
    CliStreams::complain(CliTexts::kChecksRefused.text().arg(fileName_));
    return TransferAnswer::No;
}

void ConsoleTransferListener::finished(const TransferOutcome& outcome) {
    // The message is printed before onFinished_ runs, so it appears before whatever the caller
    // does at the end.
    if (const std::optional<QString> message = outcomeMessage(outcome))
        showMessage(*message);
    if (onFinished_)
        onFinished_(outcome);
}
