#pragma once

#include <core/basic/programchecks.h>
#include <core/device/readback.h>
#include <core/device/transfercut.h>

#include <QList>
#include <QString>

#include <optional>

// What the dialogues with the module tell their front end. The window shows it on its transfer
// bar and in boxes, the command line on its streams and in its exit status; neither learns
// anything from a text.

// Where a transfer stands. Starting: "送信" was asked for and the module is being woken (the
// transfer's panel is aqua, the button still offers "送信"). Sending: the lines go out (the
// button offers "送信を中止").
enum class TransferPhase { Idle, Starting, Sending };

// The questions a dialogue asks; their texts are in transferQuestionText.
enum class TransferQuestion {
    // The checks before a transfer found faults in the program: send anyway?
    ProgramChecks,
    // No line has a number: add them and send, send as it is, or cancel.
    NoLineNumbers,
    // The module listed a program: load it into the editor?
    LoadListing,
    // The same program's last transfer was cut short: go on from the line after the last one
    // the module took, start over, or cancel.
    ResumeTransfer,
};

// A question as the dialogue asks it, with what its text names.
struct TransferAsk {
    TransferQuestion question = TransferQuestion::ProgramChecks;
    // ProgramChecks: what the checks found.
    QList<ProgramFinding> findings;
    // ResumeTransfer: the transfer that was cut.
    std::optional<TransferCut> cut;
};

enum class TransferAnswer { Yes, No, Cancel };

enum class TransferOutcomeKind {
    // The transfer sent every line, the serial number came, or the listing came (an empty one,
    // or one the user did not load, as well).
    Done,
    // "送信" while the port is closed.
    NotOpen,
    // An empty editor, or numbering that still left no line the module takes as numbered.
    NothingToSend,
    // The checks found faults and the user chose not to send.
    ChecksRefused,
    // Cancel at the line-number question.
    Cancelled,
    // The module did not answer a request or a line within its time.
    NoAnswer,
    // The module reported an error: whatever ran stopped. It also ends no dialogue at all, when
    // the module reports one while nothing runs (a program the user started), since the box is
    // shown all the same.
    ModuleError,
    // The user aborted the transfer.
    Aborted,
    // The port closed or went away under the dialogue.
    LineLost,
    // The module answered, but not with what was asked for (no echo of the request, no number
    // after it, a listing without its start); the dialogue stopped without a result.
    NoResult,
    // The program read back after the transfer is the one that was sent.
    ComparedSame,
    // The program read back differs from what was sent.
    ComparedDifferent,
    // No listing came back to compare with what was sent.
    NoListingToCompare,
};

struct TransferOutcome {
    TransferOutcomeKind kind = TransferOutcomeKind::Done;
    // ModuleError: the module's report, and the text of its box (the report, and a word that
    // sending stopped when program lines were going out).
    QString errorLine;
    QString message;
    // A transfer that ended early once its lines had begun to go out: how far it got.
    std::optional<TransferCut> cut;
    // ComparedDifferent: the first line, in line number order, where the two programs part.
    std::optional<ReadbackDifference> difference;
};

class TransferListener {
public:
    virtual ~TransferListener();

    virtual void phaseChanged(TransferPhase phase) = 0;
    // The program line at lineIndex (from 0) of lineCount goes out.
    virtual void progress(int lineIndex, int lineCount) = 0;
    // The serial number to show: empty when a request starts, the module's once it came.
    virtual void serialNumber(const QString& number) = 0;
    // A word for the user that needs no answer, such as the lines whose strings go in UTF-8: the
    // window's console shows it, the command line's standard error.
    virtual void notice(const QString& text) = 0;
    // The dialogue waits in the question until TransferDialogue::answer() brings the answer,
    // from inside this call or later (a box that closes). Cancel is offered only where
    // transferQuestionOffersCancel says so.
    virtual void question(const TransferAsk& ask) = 0;
    // A dialogue the user asked for is over, one outcome each. A request that another replaced
    // has none.
    virtual void finished(const TransferOutcome& outcome) = 0;

protected:
    TransferListener() = default;
    TransferListener(const TransferListener&) = default;
    TransferListener& operator=(const TransferListener&) = default;
};
