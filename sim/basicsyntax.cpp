/*
 * Checks the first statement of a program line and finds words, variable names, assignment
 * operators, statement ends and comments in the line's raw bytes, deciding only on ASCII bytes.
 * The scanners share one rule: a double quote toggles string state, and an apostrophe outside a
 * string starts a comment that ends the scan. keywordAt rests on the vocabulary's isBasicKeyword
 * and longestBasicKeyword, and variableNameLength builds on keywordAt. isAcceptableLine picks a
 * check by the first non-blank byte.
 */
#include <sim/basicsyntax.h>

#include <core/basic/vocabulary.h>

namespace {

char upper(char c) {
    // Only a to z change, so bytes outside ASCII compare as they are.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// "@[index] =" or "@(index) =", the brackets balanced.
bool isArrayAssignment(const QByteArray& text, qsizetype pos) {
    // pos stands on the '@', and blanks after it are allowed, so "@ [3]=1" counts.
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    if (pos >= text.size() || (text.at(pos) != '[' && text.at(pos) != '(')) {
        return false;
    }
    const char open = text.at(pos);
    const char close = open == '[' ? ']' : ')';
    // Nested brackets of the same kind are counted: in "@[A[1]]=2" depth goes 1, 2, 1, 0 and the
    // scan stops at the last ']'. A bracket never closed runs pos to the end, and the line is
    // refused.
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text.at(pos);
        if (c == open) {
            ++depth;
        } else if (c == close && --depth == 0) {
            break;
        }
    }
    // The operator must follow the closing bracket, as in "@(I) += 1".
    return pos < text.size() && BasicSyntax::assignmentOperatorEnd(text, pos + 1) >= 0;
}

bool isVariableAssignment(const QByteArray& text, qsizetype pos) {
    // variableNameLength gives 0 for keywords and operator words, so "PRINT=1" and "AND=1" are not
    // assignments.
    const qsizetype name = BasicSyntax::variableNameLength(text, pos);
    return name > 0 && BasicSyntax::assignmentOperatorEnd(text, pos + name) >= 0;
}

// A comment (from an apostrophe outside a string) may hold anything, quotes included.
bool hasOpenString(const QByteArray& text) {
    // An apostrophe inside a string, as in "it's", is text. One after a closed string ends the
    // check with no string open.
    bool inString = false;
    for (const char c : text) {
        if (c == '"') {
            inString = !inString;
        } else if (c == '\'' && !inString) {
            return false;
        }
    }
    return inString;
}

} // namespace

namespace BasicSyntax {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

qsizetype skipBlanks(const QByteArray& text, qsizetype pos) {
    while (pos < text.size() && isBlank(text.at(pos))) {
        ++pos;
    }
    return pos;
}

bool startsWithWord(const QByteArray& text, qsizetype pos, const char* word) {
    for (; *word != '\0'; ++word, ++pos) {
        if (pos >= text.size() || upper(text.at(pos)) != *word) {
            return false;
        }
    }
    return true;
}

QByteArray keywordAt(const QByteArray& text, qsizetype pos) {
    qsizetype run = 0;
    // The run takes a letter and then letters or digits, up to the longest keyword. For "GOTO10"
    // the lengths 6 and 5 are tried first: "GOTO10" and "GOTO1" are not words. Then "GOTO" is
    // tried, which is followed by '1', not a letter, and is a keyword.
    while (pos + run < text.size() && run < longestBasicKeyword() &&
           (isLetter(text.at(pos + run)) || (run > 0 && isDigit(text.at(pos + run))))) {
        ++run;
    }
    // The longest word wins ("ENDIF" over "END"). Digits may follow a word ("GOTO10") but a
    // letter may not: "TOGGLE" is no "TO", "CHECK" no "CH".
    for (qsizetype length = run; length > 0; --length) {
        if (pos + length < text.size() && isLetter(text.at(pos + length))) {
            continue;
        }
        const QByteArray word = text.mid(pos, length);
        if (isBasicKeyword(QString::fromLatin1(word))) {
            return word.toUpper();
        }
    }
    return {};
}

qsizetype variableNameLength(const QByteArray& text, qsizetype pos) {
    if (pos >= text.size() || !isLetter(text.at(pos)) || !keywordAt(text, pos).isEmpty()) {
        return 0;
    }
    qsizetype end = pos + 1;
    while (end < text.size() && (isLetter(text.at(end)) || isDigit(text.at(end)))) {
        ++end;
    }
    return isOperatorWord(text.mid(pos, end - pos)) ? 0 : end - pos;
}

bool isOperatorWord(const QByteArray& word) {
    const QByteArray upper = word.toUpper();
    return upper == "AND" || upper == "OR" || upper == "XOR" || upper == "NOT";
}

qsizetype assignmentOperatorEnd(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
    // At most one arithmetic byte, with no blank between it and '='. For "A += 1" from just past
    // A, blanks are skipped, '+' is passed and the index after '=' is returned, while "A + = 1"
    // gives -1.
    if (pos < text.size() && QByteArrayView("+-*/").contains(text.at(pos))) {
        ++pos;
    }
    return pos < text.size() && text.at(pos) == '=' ? pos + 1 : -1;
}

bool isCommentAt(const QByteArray& text, qsizetype pos) {
    return pos < text.size() && text.at(pos) == '\'';
}

qsizetype wordOutside(const QByteArray& text, qsizetype pos, const char* word) {
    bool inString = false;
    for (; pos < text.size(); ++pos) {
        const char c = text.at(pos);
        if (c == '"') {
            inString = !inString;
        } else if (!inString && c == '\'') {
            return -1;
        } else if (!inString && startsWithWord(text, pos, word) &&
                   (pos == 0 || !isLetter(text.at(pos - 1)))) {
            return pos;
        }
    }
    return -1;
}

qsizetype statementEnd(const QByteArray& text, qsizetype pos) {
    // A statement that is a comment swallows any ':' in it.
    if (isCommentAt(text, skipBlanks(text, pos))) {
        return text.size();
    }
    bool inString = false;
    for (; pos < text.size(); ++pos) {
        const char c = text.at(pos);
        if (c == '"') {
            inString = !inString;
        } else if (!inString && (c == ':' || c == '\'')) {
            return pos;
        }
    }
    return pos;
}

bool isAcceptableLine(const QByteArray& text) {
    // An open string refuses the line whatever its first word is.
    if (hasOpenString(text)) {
        return false;
    }
    const qsizetype pos = skipBlanks(text, 0);
    // An empty or all-blank line is refused.
    if (pos >= text.size()) {
        return false;
    }
    const char first = text.at(pos);
    // A comment or a '?' statement is accepted with no further check.
    if (first == '\'' || first == '?') {
        return true;
    }
    if (first == '@') {
        return isArrayAssignment(text, pos);
    }
    // A keyword is tried before an assignment, so a line starting with a keyword is never read as
    // a name.
    return !keywordAt(text, pos).isEmpty() || isVariableAssignment(text, pos);
}

} // namespace BasicSyntax
