#include <sim/basicsyntax.h>

#include <array>

namespace {

// Longer words come before their prefixes ("ENDIF" before "END") so the longest one wins.
constexpr std::array kKeywords{
    "RANDOMIZE", "RESTORE", "TXWAVE", "SPITRX", "UPRINT", "LPRINT", "RETURN", "GOSUB",
    "PRINT",     "ENDIF",   "DELAY",  "SLEEP",  "INPUT",  "WHILE",  "UNTIL",  "I2CD",
    "I2CR",      "I2CW",    "THEN",   "ELSE",   "STEP",   "NEXT",   "WEND",   "LOOP",
    "GOTO",      "STOP",    "SEND",   "RECV",   "RSSI",   "WAIT",   "READ",   "DATA",
    "SWAP",      "FOR",     "END",    "REM",    "DIM",    "FRQ",    "HOP",    "PWM",
    "ADC",       "LET",     "IF",     "TO",     "DO",     "BW",     "SF",
};

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// "@[index] =" with the brackets balanced.
bool isArrayAssignment(const QByteArray& text, qsizetype pos) {
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    if (pos >= text.size() || text.at(pos) != '[') {
        return false;
    }
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text.at(pos);
        if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            break;
        }
    }
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    return pos < text.size() && text.at(pos) == '=';
}

bool isVariableAssignment(const QByteArray& text, qsizetype pos) {
    if (pos >= text.size() || !BasicSyntax::isLetter(text.at(pos))) {
        return false;
    }
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    return pos < text.size() && text.at(pos) == '=';
}

bool hasOpenString(const QByteArray& text) {
    bool inString = false;
    bool atStatementStart = true;
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        const char c = text.at(pos);
        if (inString) {
            inString = c != '"';
            continue;
        }
        if (atStatementStart && !BasicSyntax::isBlank(c)) {
            if (BasicSyntax::isCommentAt(text, pos)) {
                return false;
            }
            atStatementStart = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '\'') {
            return false;
        } else if (c == ':') {
            atStatementStart = true;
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
    for (const char* keyword : kKeywords) {
        if (startsWithWord(text, pos, keyword)) {
            return QByteArray(keyword);
        }
    }
    return {};
}

bool isCommentAt(const QByteArray& text, qsizetype pos) {
    return (pos < text.size() && text.at(pos) == '\'') || startsWithWord(text, pos, "REM");
}

qsizetype statementEnd(const QByteArray& text, qsizetype pos) {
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
    if (hasOpenString(text)) {
        return false;
    }
    const qsizetype pos = skipBlanks(text, 0);
    if (pos >= text.size()) {
        return false;
    }
    const char first = text.at(pos);
    if (first == '\'' || first == '?') {
        return true;
    }
    if (first == '@') {
        return isArrayAssignment(text, pos);
    }
    return !keywordAt(text, pos).isEmpty() || isVariableAssignment(text, pos);
}

} // namespace BasicSyntax
