// The receive path: bytes from a module that may be mis-wired or mid-crash, cut at every place.
#include "fuzzinput.h"

#include <core/device/receiveassembler.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReceiveAssembler assembler([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); });
    // The first byte says where blocks end, so arrival splits are fuzzed as well.
    const size_t block = size > 0 ? (data[0] % 64) + 1 : 1;
    for (size_t at = 1; at < size; at += block) {
        const size_t length = std::min(block, size - at);
        const char* bytes = reinterpret_cast<const char*>(data + at);
        qsizetype left = qsizetype(length);
        while (left > 0) {
            std::optional<ReceivedLine> line;
            const qsizetype used = assembler.feed(bytes, left, &line);
            FUZZ_CHECK(used > 0 && used <= left);
            bytes += used;
            left -= used;
        }
        assembler.takePrompt(data[0] & 1);
        FUZZ_CHECK(assembler.rxByteCount() <= ReceiveAssembler::kRawCapacity);
    }
    return 0;
}
