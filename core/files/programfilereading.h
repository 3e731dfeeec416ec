#pragma once

#include <core/files/programfile.h>

#include <QByteArray>

#include <optional>

// Why a file is not taken for a program text.
enum class NotProgramText {
    Binary,            // NUL bytes, and not UTF-16: a picture, an archive, a program
    ControlCharacters, // more than 1 % of the characters are control characters
    Undecodable,       // more than 1 % of the bytes mean nothing in the encoding chosen
};

// What opening a file finds: the program it holds, or why it holds none.
struct ProgramFileReading {
    // Set when the file is no program text: the lines are then empty, the format is still the
    // one the file was read in.
    std::optional<NotProgramText> notText;
    ProgramText program;
    // Some bytes the encoding cannot carry were read as stand-ins, so the text is not written
    // back as those bytes.
    bool replaced = false;
    // Line ends of more than one kind; saving writes them all in the format's one style.
    bool lineEndsMixed = false;

    // Whether saving the lines unedited writes the file's own bytes again.
    bool savesBackUnchanged() const { return !replaced && !lineEndsMixed; }
};

// A file is a program text when at most 1 % of its characters are control characters other than
// tab, CR, LF, FF and ESC (a 0x1A at the very end, the old end-of-file mark, does not count), and
// when it is UTF-16 (by its byte-order mark or its zero bytes) or else holds no NUL byte and
// decodes in the encoding chosen for it (see decodeProgramFile) with at most 1 % of its bytes
// undecodable. Binary data behind a UTF-16 mark still fails the first test by its zero units.
ProgramFileReading readProgramFileBytes(const QByteArray& bytes);
