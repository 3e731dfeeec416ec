#pragma once

#include <sim/basicexpression.h>
#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>

// The statements a program and the command line share. Each reads from pos and, when it
// succeeds, leaves in stop where the statement ended; on failure nothing has changed.
namespace BasicStatements {

using Functions = BasicExpression::Functions;

// A statement ends at its ':' or comment, at the end of the line, or at the ELSE of a
// single-line IF whose THEN part it belongs to.
bool atBoundary(const QByteArray& text, qsizetype pos);

// The message the module prints for a failed statement.
QByteArray errorText(BasicExpression::Error error);

std::optional<qint32> evaluate(const QByteArray& text, qsizetype& pos,
                               const BasicVariables& variables, Functions* functions,
                               BasicExpression::Error& error);

// Where a value goes: a variable by its name, or an element of the array by its index.
struct Target {
    QByteArray name;
    std::optional<int> index;
};
// The variable or "@(index)" at pos; pos ends after it.
std::optional<Target> target(const QByteArray& text, qsizetype& pos,
                             const BasicVariables& variables, Functions* functions,
                             BasicExpression::Error& error);
// Where the target's value is kept; nullptr when the variables' memory is full.
qint32* slot(BasicVariables& variables, const Target& target);

// PRINT's list: string literals, SN (the serial number), HEX$(expression) and expressions
// separated by ';' (straight on) or ',' (on to the next tab stop, every 8 columns). The line
// ends unless the list does with a separator. column is where the output stands, kept up to
// date.
BasicExpression::Error print(const QByteArray& text, qsizetype pos, const BasicVariables& variables,
                             Functions* functions, const QByteArray& serialNumber, int& column,
                             QByteArray& out, qsizetype& stop);

// "NAME=expr" or "@[index]=expr" (also "@(index)"), or the same with "+=", "-=", "*=" or "/=",
// which combine the value with the target's. "@(index)=\"text\"" puts the text in the array a
// character an element from there, ended by NULL.
BasicExpression::Error assign(const QByteArray& text, qsizetype pos, BasicVariables& variables,
                              Functions* functions, qsizetype& stop);

// A number typed for INPUT: decimal with an optional sign, or "$" and hexadecimal, blanks
// around it allowed.
std::optional<qint32> typedNumber(const QByteArray& line);

} // namespace BasicStatements
