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
        // Words of the module that need its hardware stop the statement, without a syntax error.
        {"INP(0) & 15", std::nullopt, Error::Unmodelled},
        {"VER()", std::nullopt, Error::Unmodelled},
        {"1 + ADC(1)", std::nullopt, Error::Unmodelled},
        {"THEN", std::nullopt, Error::Syntax},
        {"AND", std::nullopt, Error::Syntax},
        {"1 <<", std::nullopt, Error::Syntax},
        {"$", std::nullopt, Error::Syntax},
        {"1 / 0", std::nullopt, Error::DivisionByZero},
        {"@(256)", std::nullopt, Error::OutOfRange},
    };
    for (const Evaluation& e : evaluations) {
        SCOPED_TRACE(e.expression);
        const QByteArray text(e.expression); // the expression reads it in place
        BasicExpression expression(text, 0, variables);
        EXPECT_EQ(expression.evaluate(), e.value);
        EXPECT_EQ(expression.error(), e.error);
    }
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
