#pragma once

#include <QString>

// The word the keyword candidates and the manual look-up work on.
struct CaretWord {
    QString text;
    qsizetype start = 0; // first column of the word (0-based); the caret's column when empty
    qsizetype end = 0;   // one past its last column
};

// The run of ASCII letters and digits (no underscore) that reaches back from the caret and the
// one that reaches forward from it, together.
CaretWord wordAtCaret(const QString& line, qsizetype caretColumn);

// What a word asks the manual for: "BUP1" and "BUP2" (any case) are the entry "BUP"; a word that
// begins with a digit or "$" is a number and asks for nothing.
QString lookupKeyword(const QString& word);
