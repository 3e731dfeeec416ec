// "SN>" and "Load LIST": a wake-up line end, the request, and its answer read from the lines
// that follow the request's echo. A listing is also how a transfer is read back and compared.

#include <core/device/transferdialogue.h>

#include <core/text/textrules.h>

#include <algorithm>
#include <utility>

using namespace TransferTexts;

namespace {

bool isSerialNumberEcho(const QString& line) {
    return isEchoOf(line, kSerialNumberRequest);
}

bool isListEcho(const QString& line) {
    return isEchoOf(line, kListRequest);
}

} // namespace

void TransferDialogue::askSerialNumber() {
    if (!host_.isOpen())
        return;
    start();
    listener_.serialNumber(QString());
    // A bare line end: the module answers with its prompt when it is listening.
    if (!request(QString()))
        return;
    mode_ = CmdMode::SerialNumberWake;
    wantTick();
}

void TransferDialogue::askListing() {
    verifying_ = false;
    startListing();
}

void TransferDialogue::startListing() {
    if (!host_.isOpen())
        return;
    start();
    if (!request(QString()))
        return;
    mode_ = CmdMode::ListingWake;
    wantTick();
}

void TransferDialogue::serialNumberStep() {
    const int echo = answered() ? findBack(isSerialNumberEcho) : -1;
    // The number comes on the line after the echo, possibly in a later block.
    const bool numberArrived = echo >= 0 && echo + 1 < lines_.size();
    if (!numberArrived) {
        if (waitQuietly())
            return;
        if (!answered()) {
            giveUpUnanswered();
            return;
        }
        // Quiet for too long: without an echo there is nothing to read, and the request stays
        // where it stopped; after one, the number never came.
        if (echo < 0) {
            finish(TransferOutcomeKind::NoResult);
            return;
        }
    }
    const QString number = numberArrived ? trimText(lines_[echo + 1]) : QString();
    if (!number.isEmpty())
        listener_.serialNumber(number);
    mode_ = CmdMode::Idle;
    finish(number.isEmpty() ? TransferOutcomeKind::NoResult : TransferOutcomeKind::Done);
}

void TransferDialogue::listingStep() {
    const int marker = answered() ? findBack(isListingMarker) : -1;
    if (marker < 0) {
        if (waitQuietly())
            return;
        if (verifying_) {
            verifying_ = false;
            mode_ = CmdMode::Idle;
            host_.appendConsoleNote(kNoListingForVerification);
            finish(TransferOutcomeKind::NoListingToCompare);
        } else if (!answered()) {
            giveUpUnanswered();
        } else {
            // Lines came, but no end of a listing: the request stays where it stopped.
            finish(TransferOutcomeKind::NoResult);
        }
        return;
    }
    const int echo = findBack(isListEcho);
    if (echo < 0) {
        // A marker without the start of its listing: nothing to load or compare.
        if (verifying_) {
            verifying_ = false;
            host_.appendConsoleNote(kNoListingForVerification);
            finish(TransferOutcomeKind::NoListingToCompare);
        } else {
            finish(TransferOutcomeKind::NoResult);
        }
        return;
    }
    mode_ = CmdMode::Idle;
    // The marker right after the echo: the module holds no program, so there is nothing to load.
    const QStringList listing =
        marker > echo + 1 ? lines_.mid(echo + 1, marker - echo - 1) : QStringList();
    if (verifying_) {
        finishVerification(listing);
        return;
    }
    if (listing.isEmpty()) {
        finish(TransferOutcomeKind::Done);
        return;
    }
    listing_ = listing;
    ask({TransferQuestion::LoadListing, {}, std::nullopt});
}

void TransferDialogue::loadListingAnswered(TransferAnswer answer) {
    const QStringList listing = std::exchange(listing_, {});
    if (answer == TransferAnswer::Yes)
        host_.loadListing(listing);
    finish(TransferOutcomeKind::Done);
}

// The read-back is a "Load LIST" whose listing is compared instead of loaded.
void TransferDialogue::startVerification() {
    verifying_ = true;
    startListing();
    // Listing, or over already (an error report handled before the request went out).
    if (mode_ == CmdMode::ListingWake || !active_)
        return;
    // The port closed as the last line went out: there is nothing to list.
    verifying_ = false;
    finish(TransferOutcomeKind::NoListingToCompare);
}

// Every difference is listed, up to a limit, each line as sent and as the module holds it; the
// caret goes to the first that has an editor line.
void TransferDialogue::finishVerification(const QStringList& listing) {
    verifying_ = false;
    const QList<ReadbackDifference> differences =
        readbackDifferences(sentLines_, listing, sentChoices_);
    const QList<ReadbackDifference> listed = differences.mid(0, kDifferencesListed);
    for (const QString& line : readbackReport(listed, differences.size()))
        host_.appendConsoleNote(line);
    const auto withLine =
        std::find_if(differences.begin(), differences.end(),
                     [](const ReadbackDifference& d) { return d.editorLine.has_value(); });
    if (withLine != differences.end())
        host_.showEditorLine(*withLine->editorLine);
    TransferOutcome outcome;
    outcome.kind = differences.isEmpty() ? TransferOutcomeKind::ComparedSame
                                         : TransferOutcomeKind::ComparedDifferent;
    if (!differences.isEmpty())
        outcome.difference = differences.first();
    finish(std::move(outcome));
}
