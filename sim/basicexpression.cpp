#include <sim/basicexpression.h>

#include <sim/basicsyntax.h>

namespace {

// Deep enough for any expression typed by hand; stops a line of '(' from using up the stack.
constexpr int kMaxDepth = 32;

qint64 wrap(qint64 value) {
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(value)));
}

} // namespace

BasicExpression::BasicExpression(const QByteArray& text, qsizetype pos,
                                 const BasicVariables& variables)
    : text_(text)
    , pos_(pos)
    , variables_(variables) {}

std::optional<qint32> BasicExpression::evaluate() {
    const std::optional<qint64> value = comparison();
    if (!value) {
        return std::nullopt;
    }
    return static_cast<qint32>(*value);
}

std::optional<int> BasicExpression::arrayIndex(const QByteArray& text, qsizetype& pos,
                                               const BasicVariables& variables, Error& error) {
    pos = BasicSyntax::skipBlanks(text, pos);
    if (pos >= text.size() || text.at(pos) != '@') {
        error = Error::Syntax;
        return std::nullopt;
    }
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    if (pos >= text.size() || text.at(pos) != '[') {
        error = Error::Syntax;
        return std::nullopt;
    }
    BasicExpression inner(text, pos + 1, variables);
    const std::optional<qint32> index = inner.evaluate();
    pos = BasicSyntax::skipBlanks(text, inner.position());
    if (!index) {
        error = inner.error();
        return std::nullopt;
    }
    if (pos >= text.size() || text.at(pos) != ']') {
        error = Error::Syntax;
        return std::nullopt;
    }
    ++pos;
    if (*index < 0 || *index >= BasicVariables::kArraySize) {
        error = Error::OutOfRange;
        return std::nullopt;
    }
    return *index;
}

std::optional<qint64> BasicExpression::comparison() {
    std::optional<qint64> left = sum();
    while (left) {
        bool less = false;
        bool greater = false;
        bool equal = false;
        if (accept('<')) {
            less = true;
            greater = accept('>');
            equal = !greater && accept('=');
        } else if (accept('>')) {
            greater = true;
            equal = accept('=');
        } else if (accept('=')) {
            equal = true;
        } else {
            return left;
        }
        const std::optional<qint64> right = sum();
        if (!right) {
            return right;
        }
        const bool holds =
            (less && *left < *right) || (greater && *left > *right) || (equal && *left == *right);
        left = holds ? 1 : 0;
    }
    return left;
}

std::optional<qint64> BasicExpression::sum() {
    std::optional<qint64> left = product();
    while (left) {
        const char op = peek();
        if (op != '+' && op != '-') {
            return left;
        }
        ++pos_;
        const std::optional<qint64> right = product();
        if (!right) {
            return right;
        }
        left = wrap(op == '+' ? *left + *right : *left - *right);
    }
    return left;
}

std::optional<qint64> BasicExpression::product() {
    std::optional<qint64> left = unary();
    while (left) {
        const char op = peek();
        if (op != '*' && op != '/' && op != '%') {
            return left;
        }
        ++pos_;
        const std::optional<qint64> right = unary();
        if (!right) {
            return right;
        }
        if (op == '*') {
            left = wrap(*left * *right);
        } else if (*right == 0) {
            return fail(Error::DivisionByZero);
        } else {
            left = wrap(op == '/' ? *left / *right : *left % *right);
        }
    }
    return left;
}

std::optional<qint64> BasicExpression::unary() {
    if (++depth_ > kMaxDepth) {
        return fail(Error::Syntax);
    }
    std::optional<qint64> value;
    if (accept('-')) {
        value = unary();
        if (value) {
            value = wrap(-*value);
        }
    } else if (accept('+')) {
        value = unary();
    } else {
        value = primary();
    }
    --depth_;
    return value;
}

std::optional<qint64> BasicExpression::primary() {
    const char c = peek();
    if (BasicSyntax::isDigit(c)) {
        return number();
    }
    if (c == '(') {
        ++pos_;
        const std::optional<qint64> value = comparison();
        if (value && !accept(')')) {
            return fail(Error::Syntax);
        }
        return value;
    }
    if (c == '@') {
        Error error = Error::None;
        const std::optional<int> index = arrayIndex(text_, pos_, variables_, error);
        if (!index) {
            return fail(error);
        }
        return variables_.array.at(static_cast<std::size_t>(*index));
    }
    // A variable is one letter; two letters in a row are a word this evaluator does not know.
    if (BasicSyntax::isLetter(c) &&
        (pos_ + 1 >= text_.size() || !BasicSyntax::isLetter(text_.at(pos_ + 1)))) {
        ++pos_;
        return variables_.letters.at(static_cast<std::size_t>(BasicVariables::letterIndex(c)));
    }
    return fail(Error::Syntax);
}

std::optional<qint64> BasicExpression::number() {
    qint64 value = 0;
    while (pos_ < text_.size() && BasicSyntax::isDigit(text_.at(pos_))) {
        value = wrap(value * 10 + (text_.at(pos_) - '0'));
        ++pos_;
    }
    return value;
}

std::optional<qint64> BasicExpression::fail(Error error) {
    if (error_ == Error::None) {
        error_ = error;
    }
    return std::nullopt;
}

bool BasicExpression::accept(char c) {
    if (peek() != c) {
        return false;
    }
    ++pos_;
    return true;
}

char BasicExpression::peek() {
    pos_ = BasicSyntax::skipBlanks(text_, pos_);
    return pos_ < text_.size() ? text_.at(pos_) : '\0';
}
