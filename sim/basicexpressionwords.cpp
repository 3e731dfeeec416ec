// The words and calls inside an expression: variables, constants, the module's functions and
// their arguments, and the array's elements.
#include <sim/basicexpression.h>

#include <sim/basicsyntax.h>

// Blanks are allowed after '@' and inside the brackets, and the closing bracket must match the
// opening one: "@[3)" is a syntax error. The index is read by a fresh BasicExpression with the
// same variables and functions, so "@(@(0))" nests.
std::optional<int> BasicExpression::arrayIndex(const QByteArray& text, qsizetype& pos,
                                               const BasicVariables& variables, Error& error,
                                               Functions* functions) {
    pos = BasicSyntax::skipBlanks(text, pos);
    if (pos >= text.size() || text.at(pos) != '@') {
        error = Error::Syntax;
        return std::nullopt;
    }
    pos = BasicSyntax::skipBlanks(text, pos + 1);
    if (pos >= text.size() || (text.at(pos) != '[' && text.at(pos) != '(')) {
        error = Error::Syntax;
        return std::nullopt;
    }
    const char close = text.at(pos) == '[' ? ']' : ')';
    BasicExpression inner(text, pos + 1, variables, functions);
    const std::optional<qint32> index = inner.evaluate();
    // pos is updated even when the index fails, so the caller sees where reading stopped.
    pos = BasicSyntax::skipBlanks(text, inner.position());
    if (!index) {
        error = inner.error();
        return std::nullopt;
    }
    if (pos >= text.size() || text.at(pos) != close) {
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

// A variable, one of the module's constants, or another word of the module.
std::optional<qint64> BasicExpression::word() {
    // An empty keyword means no keyword is at pos_, so the text is read as a variable name.
    const QByteArray keyword = BasicSyntax::keywordAt(text_, pos_);
    if (keyword.isEmpty()) {
        const qsizetype length = BasicSyntax::variableNameLength(text_, pos_);
        if (length == 0) {
            return fail(Error::Syntax);
        }
        const QByteArray name = text_.mid(pos_, length);
        pos_ += length;
        return variables_.value(name);
    }
    if (keyword == "TRUE" || keyword == "FALSE" || keyword == "NULL") {
        pos_ += keyword.size();
        return keyword == "TRUE" ? 1 : 0;
    }
    // THEN, TO, STEP and the like end an expression; they are never part of one, and neither
    // is a statement's word.
    const ModuleWordForm* form = moduleFunction(keyword);
    if (form == nullptr) {
        return fail(Error::Syntax);
    }
    // The word is consumed before the call's argument list is read.
    pos_ += keyword.size();
    return function(*form);
}

// The '(' is required even for a form with no arguments, which then reads as "()". Arguments are
// read by the shared static reader, which moves pos_ past them.
std::optional<qint64> BasicExpression::function(const ModuleWordForm& form) {
    if (!accept('(')) {
        return fail(Error::Syntax);
    }
    Error error = Error::None;
    const std::optional<std::vector<qint32>> values =
        arguments(form, text_, pos_, variables_, functions_, error);
    if (!values) {
        return fail(error);
    }
    // Without functions, even a well-formed call is a syntax error, and so are any calls nested in
    // its arguments.
    if (!accept(')') || functions_ == nullptr) {
        return fail(Error::Syntax);
    }
    const std::optional<qint32> value = functions_->call(form.word, *values, error);
    if (!value) {
        // A callee that fails without setting an error is reported as a syntax error.
        return fail(error == Error::None ? Error::Syntax : error);
    }
    return *value;
}

// Reads exactly form.arguments values with a comma between each pair. For example, "4, 1" read
// against a two-argument form gives {4, 1}. What follows the last value is left for the caller to
// check.
std::optional<std::vector<qint32>>
BasicExpression::arguments(const ModuleWordForm& form, const QByteArray& text, qsizetype& pos,
                           const BasicVariables& variables, Functions* functions, Error& error) {
    std::vector<qint32> values;
    for (int i = 0; i < form.arguments; ++i) {
        pos = BasicSyntax::skipBlanks(text, pos);
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != ',') {
                error = Error::Syntax;
                return std::nullopt;
            }
            ++pos;
        }
        std::optional<qint32> value;
        // For such forms "@(5)" yields 5, the index, not the element's value.
        if (i == 0 && form.arrayFirst) {
            value = arrayIndex(text, pos, variables, error, functions);
        } else {
            BasicExpression expression(text, pos, variables, functions);
            value = expression.evaluate();
            pos = expression.position();
            // The error is copied on success too, and it is then None.
            error = expression.error();
        }
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}
