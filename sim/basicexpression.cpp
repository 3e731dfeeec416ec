/*
 * Evaluates one integer expression by recursive descent. Each method handles one binding level: it
 * reads its operands by calling the next tighter level, and it loops while its own operator
 * follows, so operators of the same level group from left to right. Results travel up as qint64
 * inside std::optional, and nullopt means the expression failed; fail keeps only the first error
 * reported. depth_ counts nested unary, NOT and parenthesised levels so that deeply nested input
 * fails instead of using up the stack. constant, arithmetic and the argument readers are static,
 * so they can be called without an object.
 */
#include <sim/basicexpression.h>

#include <sim/basicsyntax.h>

namespace {

// Deep enough for any expression typed by hand; stops a line of '(' from using up the stack.
constexpr int kMaxDepth = 32;

// Keeps the low 32 bits and reads them as signed; for example 2147483647 + 1 = 2147483648 comes
// back as -2147483648.
qint64 wrap(qint64 value) {
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(value)));
}

} // namespace

BasicExpression::BasicExpression(const QByteArray& text, qsizetype pos,
                                 const BasicVariables& variables, Functions* functions)
    : text_(text)
    , pos_(pos)
    , variables_(variables)
    , functions_(functions) {}

// The only public way in: reading starts at pos_, and pos_ is left just past the expression.
std::optional<qint32> BasicExpression::evaluate() {
    const std::optional<qint64> value = logicalOr();
    if (!value) {
        return std::nullopt;
    }
    return static_cast<qint32>(*value);
}

// Both operands are widened to 64 bits, so the exact sum or product is wrapped only once: 65536 *
// 65536 = 2^32 wraps to 0. Division truncates toward zero: -7 / 2 gives -3 and -7 % 2 gives -1.
// -2147483648 / -1 is exact in 64 bits and wraps back to -2147483648.
std::optional<qint32> BasicExpression::arithmetic(qint32 left, char op, qint32 right) {
    const qint64 a = left;
    const qint64 b = right;
    switch (op) {
    case '+':
        return static_cast<qint32>(wrap(a + b));
    case '-':
        return static_cast<qint32>(wrap(a - b));
    case '*':
        return static_cast<qint32>(wrap(a * b));
    case '/':
    case '%':
        if (b == 0) {
            return std::nullopt;
        }
        return static_cast<qint32>(wrap(op == '/' ? a / b : a % b));
    default:
        return right;
    }
}

// Each operand is reduced to a truth value: 5 OR 0 gives 1, and 3 XOR 5 gives 0 because both
// operands are true.
std::optional<qint64> BasicExpression::logicalOr() {
    std::optional<qint64> left = logicalAnd();
    while (left) {
        const bool exclusive = acceptWord("XOR");
        if (!exclusive && !acceptWord("OR")) {
            return left;
        }
        const std::optional<qint64> right = logicalAnd();
        if (!right) {
            return right;
        }
        left = exclusive ? ((*left != 0) != (*right != 0)) : (*left != 0 || *right != 0);
    }
    return left;
}

std::optional<qint64> BasicExpression::logicalAnd() {
    std::optional<qint64> left = logicalNot();
    while (left && acceptWord("AND")) {
        const std::optional<qint64> right = logicalNot();
        if (!right) {
            return right;
        }
        left = *left != 0 && *right != 0;
    }
    return left;
}

// NOT binds looser than the comparisons, so NOT 1 = 2 reads as NOT (1 = 2), which gives 1. Each
// stacked NOT counts toward kMaxDepth.
std::optional<qint64> BasicExpression::logicalNot() {
    if (!acceptWord("NOT")) {
        return comparison();
    }
    if (++depth_ > kMaxDepth) {
        return fail(Error::Syntax);
    }
    std::optional<qint64> value = logicalNot();
    --depth_;
    if (value) {
        value = *value == 0;
    }
    return value;
}

// Comparisons chain on their 0/1 results: 3 < 2 < 1 first gives 0, then 0 < 1 gives 1.
std::optional<qint64> BasicExpression::comparison() {
    std::optional<qint64> left = bitOr();
    while (left) {
        bool less = false;
        bool greater = false;
        bool equal = false;
        if (accept('<')) {
            less = true;
            // "<>" sets both less and greater, so it holds whenever the operands differ; "<=" sets
            // less and equal.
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
        const std::optional<qint64> right = bitOr();
        if (!right) {
            return right;
        }
        const bool holds =
            (less && *left < *right) || (greater && *left > *right) || (equal && *left == *right);
        left = holds ? 1 : 0;
    }
    return left;
}

// The operands came from 32-bit values, so bitwise results stay inside the 32-bit range.
std::optional<qint64> BasicExpression::bitOr() {
    std::optional<qint64> left = bitXor();
    while (left && accept('|')) {
        const std::optional<qint64> right = bitXor();
        if (!right) {
            return right;
        }
        left = *left | *right;
    }
    return left;
}

std::optional<qint64> BasicExpression::bitXor() {
    std::optional<qint64> left = bitAnd();
    while (left && accept('^')) {
        const std::optional<qint64> right = bitAnd();
        if (!right) {
            return right;
        }
        left = *left ^ *right;
    }
    return left;
}

std::optional<qint64> BasicExpression::bitAnd() {
    std::optional<qint64> left = shift();
    while (left && accept('&')) {
        const std::optional<qint64> right = shift();
        if (!right) {
            return right;
        }
        left = *left & *right;
    }
    return left;
}

// The count is taken modulo 32, as the module's processor takes it; ">>" keeps the sign.
std::optional<qint64> BasicExpression::shift() {
    // The left shift works on the unsigned bits and then wraps: 1 << 31 gives -2147483648, and 1
    // << 33 gives 2 because the count is masked to 1. -8 >> 1 gives -4.
    std::optional<qint64> left = sum();
    while (left) {
        // acceptPair needs both characters, so a single '<' or '>' (as in "<=" or "<>") is left
        // for comparison, which binds looser.
        const bool toLeft = acceptPair('<');
        if (!toLeft && !acceptPair('>')) {
            return left;
        }
        const std::optional<qint64> right = sum();
        if (!right) {
            return right;
        }
        const auto value = static_cast<qint32>(*left);
        const int count = static_cast<int>(*right & 31);
        left = toLeft ? wrap(static_cast<qint64>(static_cast<quint32>(value) << count))
                      : qint64{value >> count};
    }
    return left;
}

std::optional<qint64> BasicExpression::sum() {
    std::optional<qint64> left = product();
    while (left) {
        // peek also skips blanks, so "1 + 2" and "1+2" read the same.
        const char op = peek();
        if (op != '+' && op != '-') {
            return left;
        }
        ++pos_;
        const std::optional<qint64> right = product();
        if (!right) {
            return right;
        }
        // arithmetic returns nothing only for '/' and '%', so '+' and '-' always yield a value
        // here.
        left = *arithmetic(static_cast<qint32>(*left), op, static_cast<qint32>(*right));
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
        // Here an empty result can only mean division by zero.
        left = arithmetic(static_cast<qint32>(*left), op, static_cast<qint32>(*right));
        if (!left) {
            return fail(Error::DivisionByZero);
        }
    }
    return left;
}

// Every parenthesised operand passes through here again, so both "((((" and "- - -" run into
// kMaxDepth. The counter is decremented on every path out, failures included.
std::optional<qint64> BasicExpression::unary() {
    if (++depth_ > kMaxDepth) {
        return fail(Error::Syntax);
    }
    std::optional<qint64> value;
    if (accept('-')) {
        value = unary();
        if (value) {
            // Negating -2147483648 wraps back to -2147483648.
            value = wrap(-*value);
        }
    } else if (accept('+')) {
        value = unary();
    } else if (accept('~')) {
        value = unary();
        if (value) {
            value = wrap(~*value);
        }
    } else {
        value = primary();
    }
    --depth_;
    return value;
}

std::optional<qint64> BasicExpression::primary() {
    const char c = peek();
    // Constants start with a digit, or with '$' for hexadecimal.
    if (BasicSyntax::isDigit(c) || c == '$') {
        const std::optional<qint32> value = constant(text_, pos_);
        return value ? std::optional<qint64>(*value) : fail(Error::Syntax);
    }
    if (c == '(') {
        ++pos_;
        const std::optional<qint64> value = logicalOr();
        if (value && !accept(')')) {
            return fail(Error::Syntax);
        }
        return value;
    }
    if (c == '@') {
        Error error = Error::None;
        const std::optional<int> index = arrayIndex(text_, pos_, variables_, error, functions_);
        if (!index) {
            return fail(error);
        }
        // arrayIndex has already checked the index against the array's size.
        return variables_.array.at(static_cast<std::size_t>(*index));
    }
    if (BasicSyntax::isLetter(c)) {
        return word();
    }
    return fail(Error::Syntax);
}

// Letters are upper-cased by clearing bit 0x20. In decimal, A to F give values of 10 or more and
// are rejected by the base check. Overflow wraps through unsigned arithmetic: "$FFFFFFFF" gives
// -1, and 4294967296 gives 0. A lone "$" has no digits, so it fails and pos stays unmoved.
std::optional<qint32> BasicExpression::constant(const QByteArray& text, qsizetype& pos) {
    const bool hex = pos < text.size() && text.at(pos) == '$';
    const int base = hex ? 16 : 10;
    const auto digitValue = [base](char c) {
        const char upper = static_cast<char>(c & ~0x20);
        const int digit = BasicSyntax::isDigit(c)        ? c - '0'
                          : upper >= 'A' && upper <= 'F' ? upper - 'A' + 10
                                                         : -1;
        return digit < base ? digit : -1;
    };
    qsizetype end = pos + (hex ? 1 : 0);
    const qsizetype first = end;
    quint32 value = 0;
    for (; end < text.size() && digitValue(text.at(end)) >= 0; ++end) {
        value = value * static_cast<quint32>(base) + static_cast<quint32>(digitValue(text.at(end)));
    }
    if (end == first) {
        return std::nullopt;
    }
    pos = end;
    return static_cast<qint32>(value);
}

// Outer levels report Syntax after a deeper failure; keeping the first error keeps the real cause,
// such as DivisionByZero.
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

// The word is refused when a letter or digit follows it, so "ORDER" is not read as OR followed by
// "DER".
bool BasicExpression::acceptWord(const char* word) {
    peek();
    const auto length = static_cast<qsizetype>(qstrlen(word));
    if (!BasicSyntax::startsWithWord(text_, pos_, word)) {
        return false;
    }
    const qsizetype end = pos_ + length;
    if (end < text_.size() &&
        (BasicSyntax::isLetter(text_.at(end)) || BasicSyntax::isDigit(text_.at(end)))) {
        return false;
    }
    pos_ = end;
    return true;
}

bool BasicExpression::acceptPair(char c) {
    if (peek() != c || pos_ + 1 >= text_.size() || text_.at(pos_ + 1) != c) {
        return false;
    }
    pos_ += 2;
    return true;
}

// peek moves pos_ past blanks as a side effect. It returns '\0' at the end of the text, which
// matches no operator.
char BasicExpression::peek() {
    pos_ = BasicSyntax::skipBlanks(text_, pos_);
    return pos_ < text_.size() ? text_.at(pos_) : '\0';
}
