#pragma once

#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>

// Integer expressions of the module's BASIC. From the loosest binding to the tightest: OR and
// XOR, AND, NOT (these four on truth values: 1 when true, 0 when false, any value but 0 being
// true), the comparisons = <> < > <= >= (1 when true, 0 when false), | ^ & on bits, the shifts
// << and >> (arithmetic), + -, * / %, and the unary - + ~. Operands are decimal constants, "$"
// hexadecimal ones, TRUE (1), FALSE and NULL (0), variables, the array @[] (or @()) and
// parenthesised expressions. Values are 32-bit and wrap like the module's.
//
// Any other word of the module (INP(0), ADC(1), VER()) reads hardware this simulator does not
// have: the expression fails with Unmodelled, and the statement holding it is passed over.
class BasicExpression {
public:
    enum class Error { None, Syntax, DivisionByZero, OutOfRange, OutOfMemory, Unmodelled };

    BasicExpression(const QByteArray& text, qsizetype pos, const BasicVariables& variables);

    // Reads one expression from the position given; nullopt when it is malformed or fails.
    std::optional<qint32> evaluate();
    // Where reading stopped: just after the expression when it succeeded.
    qsizetype position() const { return pos_; }
    Error error() const { return error_; }

    // Reads "@[index]" or "@(index)" at pos and returns the index, checked against the array's
    // size.
    static std::optional<int> arrayIndex(const QByteArray& text, qsizetype& pos,
                                         const BasicVariables& variables, Error& error);

    // left op right for + - * / %, wrapped to 32 bits; nothing when it divides by zero. Any
    // other op gives right, as a plain "=" does.
    static std::optional<qint32> arithmetic(qint32 left, char op, qint32 right);

private:
    std::optional<qint64> logicalOr();
    std::optional<qint64> logicalAnd();
    std::optional<qint64> logicalNot();
    std::optional<qint64> comparison();
    std::optional<qint64> bitOr();
    std::optional<qint64> bitXor();
    std::optional<qint64> bitAnd();
    std::optional<qint64> shift();
    std::optional<qint64> sum();
    std::optional<qint64> product();
    std::optional<qint64> unary();
    std::optional<qint64> primary();
    std::optional<qint64> number();
    std::optional<qint64> hexNumber();
    std::optional<qint64> word();
    std::optional<qint64> fail(Error error);
    bool accept(char c);
    // Takes an operator written as a word when it stands at the reading position as a whole.
    bool acceptWord(const char* word);
    // Takes the two characters of a shift ("<<", ">>").
    bool acceptPair(char c);
    char peek();

    const QByteArray& text_;
    qsizetype pos_;
    const BasicVariables& variables_;
    Error error_ = Error::None;
    int depth_ = 0;
};
