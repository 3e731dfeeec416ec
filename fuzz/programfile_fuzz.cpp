// Program files from other editors: every encoding path decodes; a file taken for a program text
// saves back as text that reads as the same lines; and the decision whether a file is a program
// text tells the truth about a save: such a file saves back byte for byte exactly when it was
// read without stand-ins and with one kind of line end.
#include "fuzzinput.h"

#include <core/files/programfile.h>
#include <core/files/programfilereading.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const ProgramFileReading reading = readProgramFileBytes(bytes);
    if (reading.notText)
        return 0;
    const ProgramText& program = reading.program;
    const QByteArray saved = encodeProgramFile(program.lines, program.format);
    FUZZ_CHECK((saved == bytes) == reading.savesBackUnchanged());

    // The code page writes what it lacks as "?", and UTF-16 without a mark is known only by its
    // zero bytes, which stand-ins may shift: there only a file saved back unchanged is sure to
    // read the same again.
    const ProgramFileFormat& format = program.format;
    const bool readsAgain = format.byteOrderMark || format.encoding == TextEncoding::Utf8 ||
                            reading.savesBackUnchanged();
    if (readsAgain) {
        const ProgramText again = decodeProgramFile(saved);
        FUZZ_CHECK(again.lines == program.lines);
        FUZZ_CHECK(again.format == format);
    }
    return 0;
}
