#pragma once

// The line end appended to every sent text: " CR", " CR+LF", or neither. At most one is on.
struct LineEndChoice {
    bool cr = false;
    bool crlf = true;
};

enum class LineEndBox { Cr, CrLf };

// A box that has just been switched on switches the other one off.
LineEndChoice afterLineEndBoxChange(LineEndChoice choice, LineEndBox changed);

// While neither box is on nothing ends a line, which the window shows as a warning colour.
inline bool lineEndMissing(LineEndChoice choice) {
    return !choice.cr && !choice.crlf;
}
