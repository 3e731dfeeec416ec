// Program files from other editors: every encoding path decodes; a file taken for a program text
// saves back as text that reads as the same lines; and the decision whether a file is a program
// text tells the truth about a save: such a file saves back byte for byte exactly when it was
// read without stand-ins and with one kind of line end.
#include "fuzzinput.h"

#include <core/files/programfile.h>
#include <core/files/programfilereading.h>

namespace {

QString lineEndOf(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::Lf:
        return QStringLiteral("\n");
    case LineEndStyle::Cr:
        return QStringLiteral("\r");
    case LineEndStyle::LineSeparator:
        return QStringLiteral("\u2028");
    case LineEndStyle::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const ProgramFileReading reading = readProgramFileBytes(bytes);
    if (reading.notText)
        return 0;
    const ProgramText& program = reading.program;
    const QByteArray saved = encodeProgramFile(program.lines, program.format);
    FUZZ_CHECK((saved == bytes) == reading.savesBackUnchanged());

    // Whatever was replaced, the saved bytes are the lines in the file's own encoding, behind its
    // own byte-order mark, each line end the one the file is written with.
    const ProgramFileFormat& format = program.format;
    const QByteArray mark = format.byteOrderMark ? byteOrderMark(format.encoding) : QByteArray();
    FUZZ_CHECK(saved.startsWith(mark));
    const QString text = decodeText(QByteArrayView(saved).sliced(mark.size()), format.encoding);
    const QString joined = program.lines.join(lineEndOf(format.lineEnd));
    FUZZ_CHECK(text ==
               (format.encoding == TextEncoding::Ansi ? asTheCodePageCarriesIt(joined) : joined));

    // The code page writes what it lacks as "?", and UTF-16 without a mark is known only by its
    // zero bytes, which stand-ins may shift: there only a file saved back unchanged is sure to
    // be taken for the same encoding again.
    const bool readsAgain = format.byteOrderMark || format.encoding == TextEncoding::Utf8 ||
                            reading.savesBackUnchanged();
    if (readsAgain) {
        const ProgramText again = decodeProgramFile(saved);
        FUZZ_CHECK(again.lines == program.lines);
        FUZZ_CHECK(again.format == format);
    }
    return 0;
}
