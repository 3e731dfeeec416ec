#pragma once

#include <sim/basicexpression.h>
#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>

// The statements a program and the command line share. Each reads from pos and, when it
// succeeds, leaves in stop where the statement ended; on failure nothing has changed.
namespace BasicStatements {

// A statement ends at its ':' or comment, at the end of the line, or at the ELSE of a
// single-line IF whose THEN part it belongs to.
bool atBoundary(const QByteArray& text, qsizetype pos);

// The message the module prints for a failed expression.
QByteArray errorText(BasicExpression::Error error);

std::optional<qint32> evaluate(const QByteArray& text, qsizetype& pos,
                               const BasicVariables& variables, BasicExpression::Error& error);

// PRINT's list: string literals, SN (the serial number) and expressions separated by ';' or
// ','. The line ends unless the list does with a separator.
BasicExpression::Error print(const QByteArray& text, qsizetype pos, const BasicVariables& variables,
                             const QByteArray& serialNumber, QByteArray& out, qsizetype& stop);

// "NAME=expr" or "@[index]=expr" (also "@(index)"), or the same with "+=", "-=", "*=" or "/=",
// which combine the value with the target's.
BasicExpression::Error assign(const QByteArray& text, qsizetype pos, BasicVariables& variables,
                              qsizetype& stop);

} // namespace BasicStatements
