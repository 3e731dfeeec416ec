// A listing read back from the module, whatever it sends, against the program that was sent:
// the comparison and its report, both ways round.
#include "fuzzinput.h"

#include <core/device/readback.h>
#include <core/text/moduletext.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A NUL splits the input into the program sent and the module's listing; each listed line
    // arrives as the console shows it.
    const QByteArray bytes = fuzzBytes(data, size);
    const qsizetype cut = bytes.indexOf('\0');
    const QStringList sent = QString::fromUtf8(bytes.left(cut < 0 ? 0 : cut)).split(u'\n');
    QStringList listing;
    for (const QByteArray& line : bytes.mid(cut + 1).split('\n'))
        listing << moduleLineText(line);
    for (const bool commentsOut : {false, true}) {
        const std::optional<ReadbackDifference> difference =
            firstReadbackDifference(sent, listing, {commentsOut, false});
        if (difference && difference->editorLine)
            FUZZ_CHECK(*difference->editorLine >= 0 && *difference->editorLine < sent.size());
        FUZZ_CHECK(!readbackReport(difference).isEmpty());
        // And the other way round: a listing pasted into the editor and compared again.
        (void)firstReadbackDifference(listing, sent, {commentsOut, false});
    }
    return 0;
}
