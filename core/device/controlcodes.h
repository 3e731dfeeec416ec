#pragma once

#include <QString>

// The 33 control-code names: "NUL" to "US" for the codes 0 to 31 and "DEL", which throughout the
// program stands for the code 126 (the tilde), not 127.
inline constexpr int kControlCodeNameCount = 33;
inline constexpr int kDelEntry = 32;
inline constexpr int kDelCode = 126;

// Entry 0 to 32 of the table.
QString controlCodeName(int entry);

// Codes below 32 and 126 are shown by name and marked as control codes.
inline constexpr bool isMarkedCode(int code) {
    return (code >= 0 && code < 32) || code == kDelCode;
}

// The name a marked code is shown by: entry code, or "DEL" for 126. Empty for other codes.
QString markedCodeName(int code);
