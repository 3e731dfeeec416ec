// The checks before sending, on any editor text: findings stay on the program's lines, in order,
// and the question that lists them can always be made.
#include "fuzzinput.h"

#include <core/basic/programchecks.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = fuzzText(data, size).split(u'\n');
    for (const bool commentsOut : {false, true}) {
        const QList<ProgramFinding> findings = checkProgram(lines, {commentsOut, false});
        int previous = 0;
        for (const ProgramFinding& finding : findings) {
            FUZZ_CHECK(finding.editorLine >= previous && finding.editorLine < lines.size());
            FUZZ_CHECK(!finding.message.isEmpty());
            previous = finding.editorLine;
        }
        if (!findings.isEmpty())
            FUZZ_CHECK(!programChecksQuestion(findings).isEmpty());
    }
    return 0;
}
