// The BASIC scanner on any line: its runs cover the line exactly, in order, for both word sets.
#include "fuzzinput.h"

#include <core/basic/keywordset.h>
#include <core/basic/scanner.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = fuzzText(data, size);
    std::vector<TokenRun> runs;
    for (const BasicKeywordSet* words :
         {&BasicKeywordSet::workbench(), &BasicKeywordSet::viewer()}) {
        const BasicScanner scanner(*words);
        scanner.scanLine(line, rsUnKnown, runs);
        qsizetype at = 0;
        for (const TokenRun& run : runs) {
            FUZZ_CHECK(run.offset == at && run.length >= 0);
            at += run.length;
        }
        FUZZ_CHECK(at == line.size());
    }
    return 0;
}
