// A selection whose subscripts are shifted, for both arrays.
#include "fuzzinput.h"

#include <core/basic/subscriptshift.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    for (const SubscriptArray array : {SubscriptArray::At, SubscriptArray::I2cd}) {
        SubscriptShiftChoice choice;
        choice.amountText = QStringLiteral("-7");
        choice.array = array;
        (void)shiftSubscripts(text, choice);
    }
    return 0;
}
