#pragma once

#include <QtGlobal>

#include <iterator>
#include <string_view>

// The vocabulary of the BASIC highlighter: what kind a token is and what a line leaves
// open behind it. The ordinal values are part of the interface: editors store and read them back
// as integers.

enum TtkTokenKind : quint8 {
    tkComment,    // apostrophe to the end of the line
    tkIdentifier, // a word that is no keyword
    tkKey,        // one of the 18 reserved words
    tkDalvo1,     // a device word
    tkNull,       // the end of the line (and a NUL character in it)
    tkSpace,      // blanks and control characters; CR, LF
    tkString,     // double-quoted string
    tkUnknown,    // any other single character, digits included
};

enum TRangeState : quint8 {
    rsUnKnown,
    rsDalvo1BasicComment,
    rsString,
};

// One token of a line: where it starts and how long it is, in UTF-16 code units of the line.
struct TokenRun {
    qsizetype offset;
    qsizetype length;
    TtkTokenKind kind;

    friend bool operator==(const TokenRun&, const TokenRun&) = default;
};

// The names as written in the enums ("tkKey", "rsString"); "?" for a value outside them.
constexpr std::string_view tokenKindName(TtkTokenKind kind) {
    constexpr std::string_view names[] = {"tkComment", "tkIdentifier", "tkKey",    "tkDalvo1",
                                          "tkNull",    "tkSpace",      "tkString", "tkUnknown"};
    return kind < std::size(names) ? names[kind] : std::string_view("?");
}

constexpr std::string_view rangeStateName(TRangeState range) {
    constexpr std::string_view names[] = {"rsUnKnown", "rsDalvo1BasicComment", "rsString"};
    return range < std::size(names) ? names[range] : std::string_view("?");
}
