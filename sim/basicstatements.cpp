/*
 * Parses the pieces of statements shared by a program and the command line. Each helper reads from
 * pos, moves pos forward by reference and reports failure through an Error. evaluate() wraps one
 * BasicExpression pass, while target() and slot() find where a value goes. print() and assign()
 * build on them and commit their effect only once the whole statement has parsed; print() does
 * this by keeping its output in a local buffer until the end.
 */
#include <sim/basicstatements.h>

#include <sim/basicsyntax.h>

using BasicSyntax::skipBlanks;
using Error = BasicExpression::Error;

namespace {

constexpr int kTabWidth = 8;

void append(QByteArray& out, int& column, const QByteArray& text) {
    out += text;
    const qsizetype lineEnd = text.lastIndexOf('\n');
    // Output containing a newline puts the column just after its last one; otherwise the text's
    // length is added. At column 5, "AB" gives 7 and "\r\n" gives 0.
    column = static_cast<int>(lineEnd < 0 ? column + text.size() : text.size() - lineEnd - 1);
}

// "SN" written alone (not "SN()", not the start of a longer name): the serial number as text.
bool isBareSerialNumber(const QByteArray& text, qsizetype pos) {
    if (!BasicSyntax::startsWithWord(text, pos, "SN")) {
        return false;
    }
    const qsizetype after = pos + 2;
    // A letter or digit right after SN makes it part of a longer name, and a '(' after blanks
    // makes it a call; print() then evaluates both as expressions.
    if (after < text.size() &&
        (BasicSyntax::isLetter(text.at(after)) || BasicSyntax::isDigit(text.at(after)))) {
        return false;
    }
    const qsizetype next = skipBlanks(text, after);
    return next >= text.size() || text.at(next) != '(';
}

// "HEX$(expression)": the value in upper-case hexadecimal, as its 32 bits.
std::optional<QByteArray> hexItem(const QByteArray& text, qsizetype& pos,
                                  const BasicVariables& variables, BasicStatements::Functions* f,
                                  Error& error) {
    // pos stands at HEX$, so its four bytes are skipped; pos itself is written only on success.
    qsizetype at = skipBlanks(text, pos + 4);
    if (at >= text.size() || text.at(at) != '(') {
        error = Error::Syntax;
        return std::nullopt;
    }
    ++at;
    const std::optional<qint32> value = BasicStatements::evaluate(text, at, variables, f, error);
    if (!value) {
        return std::nullopt;
    }
    at = skipBlanks(text, at);
    if (at >= text.size() || text.at(at) != ')') {
        error = Error::Syntax;
        return std::nullopt;
    }
    pos = at + 1;
    // Going through quint32 prints a negative value as its 32 bits: -1 gives FFFFFFFF.
    return QByteArray::number(static_cast<quint32>(*value), 16).toUpper();
}

// The text of a string literal at pos; pos ends after its closing quote.
std::optional<QByteArray> literal(const QByteArray& text, qsizetype& pos) {
    // pos stands on the opening quote; without a closing one, pos is left unchanged.
    const qsizetype close = text.indexOf('"', pos + 1);
    if (close < 0) {
        return std::nullopt;
    }
    const QByteArray value = text.mid(pos + 1, close - pos - 1);
    pos = close + 1;
    return value;
}

} // namespace

namespace BasicStatements {

bool atBoundary(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
    // ELSE counts as an end so that the statements of a THEN part stop before it.
    return pos >= text.size() || text.at(pos) == ':' || text.at(pos) == '\'' ||
           BasicSyntax::startsWithWord(text, pos, "ELSE");
}

QByteArray errorText(Error error) {
    switch (error) {
    case Error::DivisionByZero:
        return QByteArrayLiteral("Division by zero");
    case Error::OutOfRange:
        return QByteArrayLiteral("Out of range");
    case Error::OutOfMemory:
        return QByteArrayLiteral("Out of memory");
    case Error::Syntax:
    // These have no message of their own and fall back to Syntax error.
    case Error::Waiting:
    case Error::None:
        break;
    }
    return QByteArrayLiteral("Syntax error");
}

std::optional<qint32> evaluate(const QByteArray& text, qsizetype& pos,
                               const BasicVariables& variables, Functions* functions,
                               Error& error) {
    BasicExpression expression(text, pos, variables, functions);
    const std::optional<qint32> value = expression.evaluate();
    // pos and error are copied back even on failure, so pos then shows where parsing stopped.
    pos = expression.position();
    error = expression.error();
    return value;
}

std::optional<Target> target(const QByteArray& text, qsizetype& pos,
                             const BasicVariables& variables, Functions* functions, Error& error) {
    pos = skipBlanks(text, pos);
    // '@' starts an array element whose index is an expression; otherwise a name at least one byte
    // long is required.
    if (pos < text.size() && text.at(pos) == '@') {
        const std::optional<int> index =
            BasicExpression::arrayIndex(text, pos, variables, error, functions);
        if (!index) {
            return std::nullopt;
        }
        return Target{{}, index};
    }
    const qsizetype length = BasicSyntax::variableNameLength(text, pos);
    if (length == 0) {
        error = Error::Syntax;
        return std::nullopt;
    }
    Target named{text.mid(pos, length), std::nullopt};
    pos += length;
    return named;
}

qint32* slot(BasicVariables& variables, const Target& target) {
    // An index picks an array element directly; a name goes through BasicVariables::slot, which
    // can give nullptr.
    return target.index ? &variables.array.at(static_cast<std::size_t>(*target.index))
                        : variables.slot(target.name);
}

Error print(const QByteArray& text, qsizetype pos, const BasicVariables& variables,
            Functions* functions, const QByteArray& serialNumber, int& column, QByteArray& out,
            qsizetype& stop) {
    QByteArray printed;
    // column and out are touched only at the end, so a failing PRINT prints nothing and leaves the
    // column as it was.
    int printedColumn = column;
    // newline stays true unless the list ends with a separator; an empty list prints just CR LF.
    bool newline = true;
    pos = skipBlanks(text, pos);
    while (!atBoundary(text, pos)) {
        newline = true;
        Error error = Error::None;
        std::optional<QByteArray> item;
        if (text.at(pos) == '"') {
            item = literal(text, pos);
            // Set after the call so that an unclosed literal reports a syntax error; the other
            // branches set error themselves.
            error = Error::Syntax;
        } else if (isBareSerialNumber(text, pos)) {
            item = serialNumber;
            pos += 2;
        } else if (BasicSyntax::startsWithWord(text, pos, "HEX$")) {
            item = hexItem(text, pos, variables, functions, error);
        } else if (const std::optional<qint32> value =
                       evaluate(text, pos, variables, functions, error)) {
            item = QByteArray::number(*value);
        }
        if (!item) {
            return error;
        }
        append(printed, printedColumn, *item);
        pos = skipBlanks(text, pos);
        if (atBoundary(text, pos)) {
            break;
        }
        if (text.at(pos) == ',') {
            // ',' pads to the next multiple of 8 and never by zero: at column 3 it adds 5 spaces,
            // at column 8 a full 8.
            append(printed, printedColumn, QByteArray(kTabWidth - printedColumn % kTabWidth, ' '));
        } else if (text.at(pos) != ';') {
            return Error::Syntax;
        }
        newline = false;
        pos = skipBlanks(text, pos + 1);
    }
    if (newline) {
        append(printed, printedColumn, QByteArrayLiteral("\r\n"));
    }
    out += printed;
    column = printedColumn;
    stop = pos;
    return Error::None;
}

Error assign(const QByteArray& text, qsizetype pos, BasicVariables& variables, Functions* functions,
             qsizetype& stop) {
    Error error = Error::None;
    const std::optional<Target> where = target(text, pos, variables, functions, error);
    if (!where) {
        return error;
    }
    const qsizetype valuePos = BasicSyntax::assignmentOperatorEnd(text, pos);
    if (valuePos < 0) {
        return Error::Syntax;
    }
    // op is the operator's first byte: '=' for a plain assignment, otherwise '+', '-', '*' or '/'.
    const char op = text.at(skipBlanks(text, pos));
    pos = skipBlanks(text, valuePos);
    if (pos < text.size() && text.at(pos) == '"') {
        // A string goes into the array, a character an element, NULL after it.
        const std::optional<QByteArray> value = literal(text, pos);
        if (!value || !where->index || op != '=' || !atBoundary(text, pos)) {
            return Error::Syntax;
        }
        // The NULL after the text needs one element more: at index 10, "AB" fills 10 and 11 and
        // puts 0 in 12, so 12 must be below kArraySize.
        if (*where->index + value->size() >= BasicVariables::kArraySize) {
            return Error::OutOfRange;
        }
        auto element = variables.array.begin() + *where->index;
        for (const char c : *value) {
            *element++ = static_cast<unsigned char>(c);
        }
        *element = 0;
        stop = pos;
        return Error::None;
    }
    const std::optional<qint32> value = evaluate(text, pos, variables, functions, error);
    if (!value) {
        return error;
    }
    if (!atBoundary(text, pos)) {
        return Error::Syntax;
    }
    qint32* const kept = slot(variables, *where);
    // A name that no longer fits in the variables' memory fails the statement with Out of memory.
    if (kept == nullptr) {
        return Error::OutOfMemory;
    }
    // "+=" and the like combine the value with the target's; "=" takes it as it is.
    const std::optional<qint32> result = BasicExpression::arithmetic(*kept, op, *value);
    // A missing result is reported as division by zero.
    if (!result) {
        return Error::DivisionByZero;
    }
    *kept = *result;
    stop = pos;
    return Error::None;
}

std::optional<qint32> typedNumber(const QByteArray& line) {
    const QByteArray text = line.trimmed();
    qsizetype pos = 0;
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+')) {
        ++pos;
    }
    const std::optional<qint32> value = BasicExpression::constant(text, pos);
    // The whole trimmed text must be the number, so 12X is refused.
    if (!value || pos != text.size()) {
        return std::nullopt;
    }
    // The sign is applied in unsigned arithmetic, which wraps instead of overflowing a qint32.
    return negative ? static_cast<qint32>(0u - static_cast<quint32>(*value)) : *value;
}

} // namespace BasicStatements
