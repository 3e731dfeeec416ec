#pragma once

#include <QByteArray>

// The lexical rules the module applies to program text. Lines are raw bytes: comments may hold
// CP932 or UTF-8, so only ASCII bytes ever take part in a decision.
namespace BasicSyntax {

bool isBlank(char c);
bool isLetter(char c);
bool isDigit(char c);
qsizetype skipBlanks(const QByteArray& text, qsizetype pos);

// The word of the module's vocabulary starting at pos (upper case), or an empty array. Words
// need no blank after them ("GOTO10"), as the module's tokenizer reads them.
QByteArray keywordAt(const QByteArray& text, qsizetype pos);

// The length of the variable name at pos: a letter and any letters or digits after it, when
// that is neither a word of the module's vocabulary ("GOTO10" is GOTO) nor an operator word;
// 0 when no name stands there.
qsizetype variableNameLength(const QByteArray& text, qsizetype pos);

// AND, OR, XOR and NOT, in any letter case: operators written as words, which the module's
// vocabulary does not list.
bool isOperatorWord(const QByteArray& word);

// Just past the "=", "+=", "-=", "*=" or "/=" at pos (blanks before it skipped); -1 when none
// stands there.
qsizetype assignmentOperatorEnd(const QByteArray& text, qsizetype pos);

// Whether text at pos starts with word, ignoring case.
bool startsWithWord(const QByteArray& text, qsizetype pos, const char* word);

// Where word first stands from pos on, outside strings and before any comment, with no letter
// just before it (so a name ending in the word, "XELSE", is not it); -1 when it does not.
qsizetype wordOutside(const QByteArray& text, qsizetype pos, const char* word);

// Where the statement starting at pos ends: the next ':' outside a string, or the end of the
// text. A comment runs to the end of the line.
qsizetype statementEnd(const QByteArray& text, qsizetype pos);

// Whether text at pos starts a comment: an apostrophe.
bool isCommentAt(const QByteArray& text, qsizetype pos);

// Whether text (a program line without its number) is one the module accepts: its first
// statement is a keyword, an assignment or a comment, and no string is left open.
bool isAcceptableLine(const QByteArray& text);

} // namespace BasicSyntax
