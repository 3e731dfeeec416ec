// The command list file and its items as the command box sends them.
#include "fuzzinput.h"

#include <core/device/commanditems.h>
#include <core/device/sendtext.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& item : commandListItems(fuzzBytes(data, size))) {
        if (const std::optional<QString> command = commandOfItem(item))
            (void)sendBytes(*command, LineEndChoice{});
    }
    return 0;
}
