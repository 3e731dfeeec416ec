/*
 * Maps each transfer outcome to the exit status scripts see.
 */
#include <core/cli/exitstatus.h>

ExitStatus exitStatusOf(TransferOutcomeKind outcome) {
    switch (outcome) {
    case TransferOutcomeKind::Done:
    case TransferOutcomeKind::ComparedSame:
        return ExitStatus::Success;
    case TransferOutcomeKind::ModuleError:
        return ExitStatus::ModuleError;
    // Every failure to reach or hear from the module, including a missing listing for --verify,
    // counts as no answer.
    case TransferOutcomeKind::NotOpen:
    case TransferOutcomeKind::NoAnswer:
    case TransferOutcomeKind::LineLost:
    case TransferOutcomeKind::NoResult:
    case TransferOutcomeKind::NoListingToCompare:
        return ExitStatus::NoAnswer;
    case TransferOutcomeKind::ComparedDifferent:
        return ExitStatus::Different;
    case TransferOutcomeKind::NothingToSend:
    case TransferOutcomeKind::ChecksRefused:
    // A cancelled transfer shares the usage-or-file status.
    case TransferOutcomeKind::Cancelled:
        return ExitStatus::UsageOrFile;
    case TransferOutcomeKind::Aborted:
        return ExitStatus::Interrupted;
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return ExitStatus::NoAnswer;
}
