// Requests arriving on the link between the two programs, from any local process of the user.
#include "fuzzinput.h"

#include <core/link/linkmessage.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const qsizetype frame = linkFrameLength(bytes);
    FUZZ_CHECK(frame <= bytes.size());
    if (const std::optional<LinkRequest> request = decodeLinkRequest(bytes)) {
        FUZZ_CHECK(request->text.size() <= kLinkTextLimit);
        // A request that decodes encodes to the same frame.
        const QByteArray encoded = encodeLinkRequest(*request);
        FUZZ_CHECK(decodeLinkRequest(QByteArrayView(encoded).sliced(4)) == request);
    }
    (void)decodeLinkAnswer(bytes);
    return 0;
}
