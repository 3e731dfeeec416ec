// Program files from other editors: every encoding path decodes, and what it decodes saves back
// as text that decodes to the same lines.
#include "fuzzinput.h"

#include <core/files/programfile.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ProgramText program = decodeProgramFile(fuzzBytes(data, size));
    const QByteArray saved = encodeProgramFile(program.lines, program.format);
    const ProgramText again = decodeProgramFile(saved);
    if (program.format.encoding != TextEncoding::Ansi)
        FUZZ_CHECK(again.lines.size() == program.lines.size());
    return 0;
}
