#include <sim/basicinterpreter.h>

#include <sim/basicstatements.h>
#include <sim/basicsyntax.h>

#include <utility>

using BasicStatements::atBoundary;
using BasicSyntax::skipBlanks;
using Error = BasicExpression::Error;

namespace {

// The module's stacks are small; a runaway GOSUB ends the program instead of eating memory.
constexpr std::size_t kMaxReturns = 32;
constexpr std::size_t kMaxLoops = 16;

// The ELSE of a single-line IF, outside strings; -1 when there is none.
qsizetype findElse(const QByteArray& text, qsizetype pos) {
    bool inString = false;
    for (; pos < text.size(); ++pos) {
        if (text.at(pos) == '"') {
            inString = !inString;
        } else if (!inString && BasicSyntax::startsWithWord(text, pos, "ELSE")) {
            return pos;
        }
    }
    return -1;
}

} // namespace

BasicInterpreter::BasicInterpreter(QByteArray serialNumber)
    : serialNumber_(std::move(serialNumber)) {}

bool BasicInterpreter::start(const BasicProgram& program) {
    const std::optional<int> first = program.firstLine();
    if (!first) {
        return false;
    }
    clearVariables();
    line_ = *first;
    pos_ = 0;
    running_ = true;
    resumable_ = true;
    return true;
}

bool BasicInterpreter::resume() {
    if (!resumable_ || running_) {
        return false;
    }
    running_ = true;
    return true;
}

void BasicInterpreter::clearVariables() {
    variables_.clear();
    returns_.clear();
    loops_.clear();
}

BasicInterpreter::Step BasicInterpreter::step(const BasicProgram& program, QByteArray& out) {
    if (!running_) {
        return {Outcome::Finished, 0, {}};
    }
    const QByteArray* text = program.line(line_);
    while (true) {
        if (text != nullptr) {
            while (pos_ < text->size() &&
                   (BasicSyntax::isBlank(text->at(pos_)) || text->at(pos_) == ':')) {
                ++pos_;
            }
            if (pos_ < text->size()) {
                break;
            }
        }
        const std::optional<int> next = program.lineAfter(line_);
        if (!next) {
            return finish(Outcome::Finished);
        }
        line_ = *next;
        pos_ = 0;
        text = program.line(line_);
    }
    return execute(program, *text, out);
}

std::optional<QByteArray> BasicInterpreter::executeDirect(const QByteArray& statement,
                                                          QByteArray& out) {
    const qsizetype pos = skipBlanks(statement, 0);
    const QByteArray keyword = BasicSyntax::keywordAt(statement, pos);
    qsizetype stop = pos;
    Error error = Error::None;
    if (statement.mid(pos, 1) == "?" || keyword == "PRINT") {
        const qsizetype listPos = keyword.isEmpty() ? pos + 1 : pos + keyword.size();
        error = BasicStatements::print(statement, listPos, variables_, serialNumber_, out, stop);
    } else if (keyword.isEmpty()) {
        error = BasicStatements::assign(statement, pos, variables_, stop);
    } else {
        // A word of the module that this simulator does not act on: taken without a word.
        return std::nullopt;
    }
    if (error == Error::None && skipBlanks(statement, stop) < statement.size()) {
        error = Error::Syntax;
    }
    // A statement needing what the simulator lacks (VER(), INP(0)) is taken without a word, as
    // the module's other statements are.
    if (error != Error::None && error != Error::Unmodelled) {
        return BasicStatements::errorText(error);
    }
    return std::nullopt;
}

BasicInterpreter::Step BasicInterpreter::execute(const BasicProgram& program,
                                                 const QByteArray& text, QByteArray& out) {
    const qsizetype start = pos_;
    const qsizetype end = BasicSyntax::statementEnd(text, start);
    if (BasicSyntax::isCommentAt(text, start)) {
        pos_ = text.size();
        return {};
    }
    const QByteArray keyword = BasicSyntax::keywordAt(text, start);
    const qsizetype next = start + keyword.size();
    qsizetype stop = end;
    Error error = Error::None;
    if (text.at(start) == '?' || keyword == "PRINT") {
        const qsizetype listPos = keyword.isEmpty() ? start + 1 : next;
        error = BasicStatements::print(text, listPos, variables_, serialNumber_, out, stop);
    } else if (keyword.isEmpty()) {
        error = BasicStatements::assign(text, start, variables_, stop);
    } else if (keyword == "GOTO") {
        return jump(program, text, next);
    } else if (keyword == "GOSUB") {
        if (returns_.size() >= kMaxReturns) {
            return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
        }
        return jump(program, text, next, Place{line_, end});
    } else if (keyword == "RETURN") {
        if (returns_.empty()) {
            return finish(Outcome::Failed, QByteArrayLiteral("RETURN without GOSUB"));
        }
        line_ = returns_.back().line;
        pos_ = returns_.back().pos;
        returns_.pop_back();
        return {};
    } else if (keyword == "IF") {
        return executeIf(program, text, next);
    } else if (keyword == "ELSE") {
        // Reached only after a THEN part ran: the ELSE part is not for this pass.
        pos_ = text.size();
        return {};
    } else if (keyword == "FOR") {
        return executeFor(text, next);
    } else if (keyword == "NEXT") {
        return executeNext(text, next);
    } else if (keyword == "END" || keyword == "STOP") {
        return finish(Outcome::Finished);
    } else if (keyword == "DELAY") {
        stop = next;
        const std::optional<qint32> ms = BasicStatements::evaluate(text, stop, variables_, error);
        if (ms && atBoundary(text, stop)) {
            pos_ = stop;
            return {Outcome::Continue, qMax(*ms, 0), {}};
        }
    }
    // Any other keyword is a statement this interpreter passes over.
    if (error == Error::None && !atBoundary(text, stop)) {
        error = Error::Syntax;
    }
    if (error != Error::None) {
        return failure(error, end);
    }
    pos_ = stop;
    return {};
}

BasicInterpreter::Step BasicInterpreter::executeIf(const BasicProgram& program,
                                                   const QByteArray& text, qsizetype pos) {
    Error error = Error::None;
    const std::optional<qint32> condition = BasicStatements::evaluate(text, pos, variables_, error);
    if (!condition) {
        // Not understood, so the whole line is passed over, its THEN part included.
        return failure(error, text.size());
    }
    pos = skipBlanks(text, pos);
    if (BasicSyntax::startsWithWord(text, pos, "THEN")) {
        pos = skipBlanks(text, pos + 4);
    }
    if (*condition == 0) {
        const qsizetype elsePos = findElse(text, pos);
        if (elsePos < 0) {
            pos_ = text.size();
            return {};
        }
        pos = skipBlanks(text, elsePos + 4);
    }
    if (pos < text.size() && BasicSyntax::isDigit(text.at(pos))) {
        return jump(program, text, pos);
    }
    // A block IF (nothing after THEN) is beyond this interpreter: its body simply runs.
    pos_ = pos;
    return {};
}

BasicInterpreter::Step BasicInterpreter::executeFor(const QByteArray& text, qsizetype pos) {
    const qsizetype end = BasicSyntax::statementEnd(text, pos);
    pos = skipBlanks(text, pos);
    const qsizetype nameLength = BasicSyntax::variableNameLength(text, pos);
    if (nameLength == 0) {
        return failure(Error::Syntax, end);
    }
    const QByteArray name = text.mid(pos, nameLength).toUpper();
    pos = skipBlanks(text, pos + nameLength);
    if (pos >= text.size() || text.at(pos) != '=') {
        return failure(Error::Syntax, end);
    }
    ++pos;
    Error error = Error::None;
    const std::optional<qint32> first = BasicStatements::evaluate(text, pos, variables_, error);
    pos = skipBlanks(text, pos);
    if (!first || !BasicSyntax::startsWithWord(text, pos, "TO")) {
        return failure(error, end);
    }
    pos += 2;
    const std::optional<qint32> limit = BasicStatements::evaluate(text, pos, variables_, error);
    std::optional<qint32> increment = 1;
    pos = skipBlanks(text, pos);
    if (limit && BasicSyntax::startsWithWord(text, pos, "STEP")) {
        pos += 4;
        increment = BasicStatements::evaluate(text, pos, variables_, error);
    }
    if (!limit || !increment || !atBoundary(text, pos)) {
        return failure(error, end);
    }
    // A FOR on a variable already looping restarts that loop.
    std::erase_if(loops_, [&name](const Loop& loop) { return loop.name == name; });
    qint32* const variable = variables_.slot(name);
    if (loops_.size() >= kMaxLoops || variable == nullptr) {
        return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
    }
    *variable = *first;
    loops_.push_back({name, *limit, *increment, {line_, pos}});
    pos_ = pos;
    return {};
}

BasicInterpreter::Step BasicInterpreter::executeNext(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
    if (const qsizetype length = BasicSyntax::variableNameLength(text, pos); length > 0) {
        const QByteArray name = text.mid(pos, length).toUpper();
        while (!loops_.empty() && loops_.back().name != name) {
            loops_.pop_back();
        }
        pos += length;
    }
    if (loops_.empty()) {
        return finish(Outcome::Failed, QByteArrayLiteral("NEXT without FOR"));
    }
    const Loop& loop = loops_.back();
    // The loop's variable was made when the loop began, so it has its place.
    qint32& value = *variables_.slot(loop.name);
    const qint64 following = qint64{value} + loop.step;
    if (loop.step >= 0 ? following <= loop.limit : following >= loop.limit) {
        value = static_cast<qint32>(following);
        line_ = loop.body.line;
        pos_ = loop.body.pos;
    } else {
        loops_.pop_back();
        pos_ = pos;
    }
    return {};
}

BasicInterpreter::Step BasicInterpreter::jump(const BasicProgram& program, const QByteArray& text,
                                              qsizetype pos, std::optional<Place> returnTo) {
    Error error = Error::None;
    const qsizetype end = BasicSyntax::statementEnd(text, pos);
    const std::optional<qint32> target = BasicStatements::evaluate(text, pos, variables_, error);
    if (!target || !atBoundary(text, pos)) {
        return failure(error, end);
    }
    if (program.line(*target) == nullptr) {
        return finish(Outcome::Failed, QByteArrayLiteral("Undefined line"));
    }
    if (returnTo) {
        returns_.push_back(*returnTo);
    }
    line_ = *target;
    pos_ = 0;
    return {};
}

BasicInterpreter::Step BasicInterpreter::finish(Outcome outcome, QByteArray error) {
    running_ = false;
    resumable_ = false;
    return {outcome, 0, std::move(error)};
}

BasicInterpreter::Step BasicInterpreter::failure(Error error, qsizetype statementEnd) {
    if (error == Error::DivisionByZero || error == Error::OutOfRange ||
        error == Error::OutOfMemory) {
        return finish(Outcome::Failed, BasicStatements::errorText(error));
    }
    pos_ = statementEnd;
    return {};
}
