#include <sim/basicstatements.h>

#include <sim/basicsyntax.h>

using BasicSyntax::skipBlanks;
using Error = BasicExpression::Error;

namespace BasicStatements {

bool atBoundary(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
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
    case Error::Unmodelled:
    case Error::None:
        break;
    }
    return QByteArrayLiteral("Syntax error");
}

std::optional<qint32> evaluate(const QByteArray& text, qsizetype& pos,
                               const BasicVariables& variables, Error& error) {
    BasicExpression expression(text, pos, variables);
    const std::optional<qint32> value = expression.evaluate();
    pos = expression.position();
    error = expression.error();
    return value;
}

Error print(const QByteArray& text, qsizetype pos, const BasicVariables& variables,
            const QByteArray& serialNumber, QByteArray& out, qsizetype& stop) {
    QByteArray printed;
    bool newline = true;
    pos = skipBlanks(text, pos);
    while (!atBoundary(text, pos)) {
        newline = true;
        if (text.at(pos) == '"') {
            const qsizetype close = text.indexOf('"', pos + 1);
            if (close < 0) {
                return Error::Syntax;
            }
            printed += text.mid(pos + 1, close - pos - 1);
            pos = close + 1;
        } else if (BasicSyntax::startsWithWord(text, pos, "SN") &&
                   (pos + 2 >= text.size() || !BasicSyntax::isLetter(text.at(pos + 2)))) {
            printed += serialNumber;
            pos += 2;
        } else {
            Error error = Error::None;
            const std::optional<qint32> value = evaluate(text, pos, variables, error);
            if (!value) {
                return error;
            }
            printed += QByteArray::number(*value);
        }
        pos = skipBlanks(text, pos);
        if (atBoundary(text, pos)) {
            break;
        }
        if (text.at(pos) != ';' && text.at(pos) != ',') {
            return Error::Syntax;
        }
        newline = false;
        pos = skipBlanks(text, pos + 1);
    }
    out += printed;
    if (newline) {
        out += "\r\n";
    }
    stop = pos;
    return Error::None;
}

Error assign(const QByteArray& text, qsizetype pos, BasicVariables& variables, qsizetype& stop) {
    pos = skipBlanks(text, pos);
    if (pos >= text.size()) {
        return Error::Syntax;
    }
    Error error = Error::None;
    std::optional<int> index;
    QByteArray name;
    if (text.at(pos) == '@') {
        index = BasicExpression::arrayIndex(text, pos, variables, error);
        if (!index) {
            return error;
        }
    } else if (const qsizetype length = BasicSyntax::variableNameLength(text, pos); length > 0) {
        name = text.mid(pos, length);
        pos += length;
    } else {
        return Error::Syntax;
    }
    const qsizetype valuePos = BasicSyntax::assignmentOperatorEnd(text, pos);
    if (valuePos < 0) {
        return Error::Syntax;
    }
    const char op = text.at(skipBlanks(text, pos));
    pos = valuePos;
    const std::optional<qint32> value = evaluate(text, pos, variables, error);
    if (!value) {
        return error;
    }
    if (!atBoundary(text, pos)) {
        return Error::Syntax;
    }
    qint32* target =
        index ? &variables.array.at(static_cast<std::size_t>(*index)) : variables.slot(name);
    if (target == nullptr) {
        return Error::OutOfMemory;
    }
    // "+=" and the like combine the value with the target's; "=" takes it as it is.
    const std::optional<qint32> result = BasicExpression::arithmetic(*target, op, *value);
    if (!result) {
        return Error::DivisionByZero;
    }
    *target = *result;
    stop = pos;
    return Error::None;
}

} // namespace BasicStatements
