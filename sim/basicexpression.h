#pragma once

#include <sim/basicvariables.h>
#include <sim/modulewords.h>

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

// Integer expressions of the module's BASIC. From the loosest binding to the tightest: OR and
// XOR, AND, NOT (these four on truth values: 1 when true, 0 when false, any value but 0 being
// true), the comparisons = <> < > <= >= (1 when true, 0 when false), | ^ & on bits, the shifts
// << and >> (arithmetic), + -, * / %, and the unary - + ~. Operands are decimal constants, "$"
// hexadecimal ones, TRUE (1), FALSE and NULL (0), variables, the array @[] (or @()) and
// parenthesised expressions, and the module's functions (INP(4), RXD(@(0), 100)), which the
// caller answers. Values are 32-bit and wrap like the module's. Any other word is a syntax error.
class BasicExpression {
public:
    // Waiting: a function has to wait for something (RXD for a packet); the statement holding it
    // is tried again once the wait is over.
    enum class Error { None, Syntax, DivisionByZero, OutOfRange, OutOfMemory, Waiting };

    // Answers the module's functions with their arguments; sets error when it fails.
    class Functions {
    public:
        virtual ~Functions() = default;
        virtual std::optional<qint32> call(ModuleWord word, std::span<const qint32> arguments,
                                           Error& error) = 0;
    };

    // Without functions, the module's functions are syntax errors.
    BasicExpression(const QByteArray& text, qsizetype pos, const BasicVariables& variables,
                    Functions* functions = nullptr);

    // Reads one expression from the position given; nullopt when it is malformed or fails.
    std::optional<qint32> evaluate();
    // Where reading stopped: just after the expression when it succeeded.
    qsizetype position() const { return pos_; }
    Error error() const { return error_; }

    // Reads "@[index]" or "@(index)" at pos and returns the index, checked against the array's
    // size.
    static std::optional<int> arrayIndex(const QByteArray& text, qsizetype& pos,
                                         const BasicVariables& variables, Error& error,
                                         Functions* functions = nullptr);

    // The arguments of a statement or function of the given form from pos on, separated by
    // commas (an array element first where the form says so, given by its index); pos ends
    // after the last. Nothing, with the error, when they are not all there.
    static std::optional<std::vector<qint32>> arguments(const ModuleWordForm& form,
                                                        const QByteArray& text, qsizetype& pos,
                                                        const BasicVariables& variables,
                                                        Functions* functions, Error& error);

    // The constant at pos: decimal digits, or "$" and hexadecimal ones, wrapped to 32 bits like
    // every value; pos ends after its last digit. Nothing, pos unmoved, when no digit is there.
    static std::optional<qint32> constant(const QByteArray& text, qsizetype& pos);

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
    std::optional<qint64> word();
    std::optional<qint64> function(const ModuleWordForm& form);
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
    Functions* functions_;
    Error error_ = Error::None;
    int depth_ = 0;
};
