#include <core/cli/exitstatus.h>

#include <core/device/transfertexts.h>

ExitStatus exitStatusOfMessage(const QString& message) {
    return message == TransferTexts::kNoAnswer ? ExitStatus::NoAnswer : ExitStatus::ModuleError;
}
