// A manual text file made from any PDF: its list, index, headings and excerpts.
#include "fuzzinput.h"

#include <core/manual/refexcerpt.h>
#include <core/manual/reffile.h>
#include <core/manual/refindex.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = refTextLines(fuzzBytes(data, size));
    const RefContents contents = buildRefContents(lines);
    for (const RefIndexRow& row : contents.index) {
        // Every index row's number must lead to a heading inside the list; a negative result also
        // passes here, so only a position past the list's end is a finding.
        const qsizetype heading = refHeadingLine(contents.list, row.number);
        FUZZ_CHECK(heading < contents.list.size());
    }
    (void)matchingRefRows(contents.index, QStringLiteral("print"));
    for (const char* entry : {"Print", "To", "Inp", "Ch", "Bup1"})
        FUZZ_CHECK(refExcerpt(lines, QString::fromLatin1(entry)).size() <= kRefExcerptLineLimit);
    return 0;
}
