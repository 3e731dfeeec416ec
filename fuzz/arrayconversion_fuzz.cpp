// A table pasted into the editor, converted to array data in both modes.
#include "fuzzinput.h"

#include <core/basic/arrayconversion.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    for (const bool packed : {false, true}) {
        ArrayConversionChoice choice;
        choice.packed = packed;
        (void)convertToArrayData(text, choice, QLocale::c());
    }
    return 0;
}
