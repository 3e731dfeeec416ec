#pragma once

#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>

// Integer expressions of the module's BASIC: + - * / % with the usual precedence, unary minus,
// parentheses, the comparisons = <> < > <= >= (1 when true, 0 when false), decimal constants,
// the variables A to Z and the array @[]. Values are 32-bit and wrap like the module's.
class BasicExpression {
public:
    enum class Error { None, Syntax, DivisionByZero, OutOfRange };

    BasicExpression(const QByteArray& text, qsizetype pos, const BasicVariables& variables);

    // Reads one expression from the position given; nullopt when it is malformed or fails.
    std::optional<qint32> evaluate();
    // Where reading stopped: just after the expression when it succeeded.
    qsizetype position() const { return pos_; }
    Error error() const { return error_; }

    // Reads "@[index]" at pos and returns the index, checked against the array's size.
    static std::optional<int> arrayIndex(const QByteArray& text, qsizetype& pos,
                                         const BasicVariables& variables, Error& error);

private:
    std::optional<qint64> comparison();
    std::optional<qint64> sum();
    std::optional<qint64> product();
    std::optional<qint64> unary();
    std::optional<qint64> primary();
    std::optional<qint64> number();
    std::optional<qint64> fail(Error error);
    bool accept(char c);
    char peek();

    const QByteArray& text_;
    qsizetype pos_;
    const BasicVariables& variables_;
    Error error_ = Error::None;
    int depth_ = 0;
};
