#include <sim/basicexpression.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Error = BasicExpression::Error;

struct Evaluation {
    const char* expression;
    std::optional<qint32> value;
    Error error = Error::None;
};

// Answers the module's functions with values that show what they were given: INP(n) is n + 1,
// ADC(n) 1000 + n, RXD(@(i), ms) i * 10000 + ms (or waits when ms is 0), VER() 100.
class StubFunctions : public BasicExpression::Functions {
public:
    std::optional<qint32> call(ModuleWord word, std::span<const qint32> arguments,
                               Error& error) override {
        switch (word) {
        case ModuleWord::Inp:
            return arguments[0] + 1;
        case ModuleWord::Adc:
            return 1000 + arguments[0];
        case ModuleWord::Rxd:
            if (arguments[1] == 0) {
                error = Error::Waiting;
                return std::nullopt;
            }
            return arguments[0] * 10000 + arguments[1];
        case ModuleWord::Ver:
            return 100;
        default:
            error = Error::OutOfRange;
            return std::nullopt;
        }
    }
};

TEST(BasicExpression, ReadsTheOperatorsAndOperandsOfTheManual) {
    BasicVariables variables;
    *variables.slot("A0") = 3;
    *variables.slot("count") = 10;
    variables.array.at(5) = 7;
    const Evaluation evaluations[] = {
        // Names of a letter and letters or digits, letter case ignored; unset ones hold 0.
        {"A0 + COUNT", 13},
        {"Count * a0", 30},
        {"A", 0},
        {"COUNT2", 0},
        {"@[5] + @(5)", 14},
        {"$1F + $a", 41},
        {"TRUE + FALSE + NULL", 1},
        {"1 << 4", 16},
        {"1 << 33", 2},
        {"-16 >> 2", -4},
        {"~0", -1},
        {"6 & 3", 2},
        {"6 | 3", 7},
        {"6 ^ 3", 5},
        {"1 + 2 << 1", 6},
        {"12 & 4 = 4", 1},
        {"2 AND 3", 1},
        {"1 AND 0", 0},
        {"0 OR 5", 1},
        {"1 XOR 1", 0},
        {"1 XOR 0", 1},
        {"NOT 0", 1},
        {"NOT 1 = 1", 0},
        {"A0 > 0 AND COUNT > 0 OR 0", 1},
        {"7 / 2", 3},
        {"2147483647 + 1", -2147483648},
        {"(1 AND 0) OR 1", 1},
        // The module's functions, answered by the caller with their arguments evaluated.
        {"INP(0) & 15", 1},
        {"inp ( 2 + 1 )", 4},
        {"VER()", 100},
        {"1 + ADC(A0)", 1004},
        {"RXD(@(2), 50)", 20050},
        {"RXD(@[A0 + 1], A0)", 40003},
        {"RXD(@(0), 0) + 1", std::nullopt, Error::Waiting},
        {"INKEY()", std::nullopt, Error::OutOfRange},
        {"INP(0", std::nullopt, Error::Syntax},
        {"INP 0", std::nullopt, Error::Syntax},
        {"INP(1, 2)", std::nullopt, Error::Syntax},
        {"VER(1)", std::nullopt, Error::Syntax},
        {"RXD(5, 100)", std::nullopt, Error::Syntax},
        {"RXD(@(300), 100)", std::nullopt, Error::OutOfRange},
        // Statements and words the module has no function for are no part of an expression.
        {"OUTP(1)", std::nullopt, Error::Syntax},
        {"PWR(13)", std::nullopt, Error::Syntax},
        {"ABS(1)", std::nullopt, Error::Syntax},
        {"THEN", std::nullopt, Error::Syntax},
        {"AND", std::nullopt, Error::Syntax},
        {"1 <<", std::nullopt, Error::Syntax},
        {"$", std::nullopt, Error::Syntax},
        {"1 / 0", std::nullopt, Error::DivisionByZero},
        {"@(256)", std::nullopt, Error::OutOfRange},
    };
    StubFunctions functions;
    for (const Evaluation& e : evaluations) {
        SCOPED_TRACE(e.expression);
        const QByteArray text(e.expression); // the expression reads it in place
        BasicExpression expression(text, 0, variables, &functions);
        EXPECT_EQ(expression.evaluate(), e.value);
        EXPECT_EQ(expression.error(), e.error);
    }
}

// Without a caller to answer them, the module's functions cannot be part of an expression.
TEST(BasicExpression, FunctionsNeedSomeoneToAnswerThem) {
    const BasicVariables variables;
    const QByteArray text("INP(0)");
    BasicExpression expression(text, 0, variables);
    EXPECT_EQ(expression.evaluate(), std::nullopt);
    EXPECT_EQ(expression.error(), Error::Syntax);
}

// An expression ends where its words do: the rest is the statement's.
TEST(BasicExpression, StopsBeforeTheWordsAfterIt) {
    struct Rest {
        const char* text;
        const char* rest;
    };
    const Rest rests[] = {
        {"1 THEN 10", "THEN 10"}, {"AB TO 3", "TO 3"},  {"2 ELSE 5", "ELSE 5"}, {"X;Y", ";Y"},
        {"1 ORX", "ORX"},         {"A0<3THEN", "THEN"},
    };
    BasicVariables variables;
    for (const Rest& r : rests) {
        const QByteArray text(r.text);
        BasicExpression expression(text, 0, variables);
        ASSERT_TRUE(expression.evaluate().has_value()) << r.text;
        EXPECT_EQ(text.mid(expression.position()).trimmed().toStdString(), std::string(r.rest));
    }
}

} // namespace
