// Control tokens typed in test mode: any text decodes without a crash.
#include "fuzzinput.h"

#include <core/device/controltokens.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    const QString decoded = decodeControlTokens(text);
    // Tokens only ever shrink the text.
    FUZZ_CHECK(decoded.size() <= text.size());
    return 0;
}
