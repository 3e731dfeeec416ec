#pragma once

#include <core/basic/programchecks.h>
#include <core/device/readback.h>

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
    // The module reported an error for the program line sent last.
    ModuleError,
    // The receive path met an error line and stopped whatever ran.
    StoppedByError,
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
    // ModuleError: the editor line sent last, as the editor holds it, and the module's report.
    QString lastCommand;
    QString errorLine;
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
    // Answered before the dialogue goes on; findings are those of ProgramChecks. Cancel is
    // offered only where transferQuestionOffersCancel says so.
    virtual TransferAnswer question(TransferQuestion question,
                                    const QList<ProgramFinding>& findings) = 0;
    // A dialogue the user asked for is over, one outcome each. A request that another replaced
    // has none.
    virtual void finished(const TransferOutcome& outcome) = 0;

protected:
    TransferListener() = default;
    TransferListener(const TransferListener&) = default;
    TransferListener& operator=(const TransferListener&) = default;
};
