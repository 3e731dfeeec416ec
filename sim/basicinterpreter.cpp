/*
 * Executes one statement per call to step(). It finds the statement at the current line_ and pos_
 * through BasicBlocks::statementAt, and execute() dispatches on its keyword to a handler that
 * moves line_ and pos_ on. The handler returns a Step that tells the caller to continue, pause,
 * wait or stop. Variables, the GOSUB and loop stacks, the pending INPUT, thenPartLine_ and column_
 * persist between steps. start() or startTyped() must come first; after WaitLine, pos_ stays on
 * the INPUT until acceptInput() moves it past, and finish() ends a run and cancels hardware waits.
 */
#include <sim/basicinterpreter.h>

#include <sim/basicsyntax.h>
#include <sim/modulehardware.h>

#include <utility>

using BasicStatements::atBoundary;
using BasicSyntax::skipBlanks;
using Error = BasicExpression::Error;

namespace {

// The module's stacks are small: the manual's 16 calls deep, and as many loops.
constexpr std::size_t kMaxReturns = 16;

} // namespace

BasicInterpreter::BasicInterpreter(ModuleHardware& hardware)
    : hardware_(hardware) {}

// Variables are cleared only once a statement is found, so a failed start leaves them as they
// were; a place found before fromLine counts as none.
bool BasicInterpreter::start(const BasicProgram& program, int fromLine) {
    const BasicSource source(program, typedLine_);
    const std::optional<BasicPlace> first = BasicBlocks::statementAt(source, {fromLine, 0});
    if (!first || first->line < fromLine) {
        return false;
    }
    clearVariables();
    line_ = first->line;
    pos_ = first->pos;
    running_ = true;
    resumable_ = true;
    thenPartLine_ = -1;
    column_ = 0;
    return true;
}

// Unlike start(), the variables are kept while the GOSUB and loop stacks are emptied; resumable_
// is false, so resume() will not continue a typed line.
void BasicInterpreter::startTyped(const QByteArray& line) {
    typedLine_ = line;
    returns_.clear();
    loops_.clear();
    awaited_.reset();
    line_ = 0;
    pos_ = 0;
    running_ = true;
    resumable_ = false;
    thenPartLine_ = -1;
    column_ = 0;
}

bool BasicInterpreter::resume() {
    // Refused while already running or once finish() or startTyped() has cleared resumable_; pos_
    // is kept, so the run picks up at the statement where it was broken off.
    if (!resumable_ || running_) {
        return false;
    }
    running_ = true;
    column_ = 0;
    return true;
}

void BasicInterpreter::breakRun() {
    // resumable_ is left as it is; clearing awaited_ means a broken-off INPUT asks again on
    // resuming, because pos_ was never moved past it.
    running_ = false;
    awaited_.reset();
    hardware_.cancelWaits();
}

void BasicInterpreter::clearVariables() {
    variables_.clear();
    returns_.clear();
    loops_.clear();
}

BasicInterpreter::Step BasicInterpreter::step(const BasicProgram& program, QByteArray& out) {
    if (!running_) {
        return Step::of(Outcome::Finished);
    }
    const BasicSource source(program, typedLine_);
    // From the current place this finds the next statement to run, possibly on a later line when
    // pos_ stands at a line's end; finding none means the program ran off its end.
    const std::optional<BasicPlace> at = BasicBlocks::statementAt(source, {line_, pos_});
    if (!at) {
        return finish(Outcome::Finished);
    }
    // A single-line IF's THEN part covers only its own line, so moving to another line forgets it.
    if (at->line != line_) {
        thenPartLine_ = -1;
    }
    line_ = at->line;
    pos_ = at->pos;
    return execute(source, *source.line(line_), out);
}

bool BasicInterpreter::acceptInput(const QByteArray& line, QByteArray& out) {
    // With no INPUT waiting, the line is taken as handled and ignored.
    if (!awaited_) {
        return true;
    }
    const std::optional<qint32> value = BasicStatements::typedNumber(line);
    if (!value) {
        // The prompt is printed again on a new line after the message, so the column becomes the
        // prompt's length.
        out += "?Redo from start\r\n" + awaited_->prompt;
        column_ = static_cast<int>(awaited_->prompt.size());
        return false;
    }
    qint32* const kept = BasicStatements::slot(variables_, awaited_->target);
    if (kept != nullptr) {
        *kept = *value;
    }
    // Only a valid number moves pos_ past the INPUT, to the statement end saved when it asked.
    pos_ = awaited_->stop;
    awaited_.reset();
    column_ = 0;
    return true;
}

BasicInterpreter::Step BasicInterpreter::execute(const BasicSource& source, const QByteArray& text,
                                                 QByteArray& out) {
    const qsizetype start = pos_;
    if (BasicSyntax::isCommentAt(text, start)) {
        pos_ = text.size();
        return {};
    }
    const QByteArray keyword = BasicSyntax::keywordAt(text, start);
    const qsizetype next = start + keyword.size();
    qsizetype stop = 0;
    if (text.at(start) == '?' || keyword == "PRINT") {
        // The list of '?' starts just after that byte, and PRINT's list starts after its word.
        const qsizetype listPos = keyword.isEmpty() ? start + 1 : next;
        const Error error = BasicStatements::print(text, listPos, variables_, this,
                                                   hardware_.serialNumber(), column_, out, stop);
        return error == Error::None ? goOn({line_, stop}) : failure(error);
    }
    if (keyword.isEmpty()) {
        const Error error = BasicStatements::assign(text, start, variables_, this, stop);
        return error == Error::None ? goOn({line_, stop}) : failure(error);
    }
    if (keyword == "GOTO") {
        return jump(source, text, next);
    }
    if (keyword == "GOSUB") {
        // GOSUB nests at most kMaxReturns deep; one more fails the run with Out of memory.
        if (returns_.size() >= kMaxReturns) {
            return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
        }
        // RETURN comes back to the end of this statement. For 10 IF A THEN GOSUB 100 ELSE PRINT 1,
        // thenPartLine_ is 10 here, so the entry records inThenPart and the ELSE reached on
        // returning ends the line instead of running.
        const qsizetype end = BasicSyntax::statementEnd(text, start);
        return jump(source, text, next, Return{{line_, end}, thenPartLine_ == line_});
    }
    if (keyword == "RETURN") {
        if (returns_.empty()) {
            return finish(Outcome::Failed, QByteArrayLiteral("RETURN without GOSUB"));
        }
        const Return back = returns_.back();
        returns_.pop_back();
        line_ = back.place.line;
        pos_ = back.place.pos;
        // The flag is restored from the entry because jump() cleared thenPartLine_ on the way into
        // the subroutine.
        thenPartLine_ = back.inThenPart ? line_ : -1;
        return {};
    }
    if (keyword == "IF") {
        return executeIf(source, text, start);
    }
    // This check must come before the block ELSE below, or a single-line ELSE would be sent
    // looking for an ENDIF.
    if (keyword == "ELSE" && thenPartLine_ == line_) {
        // The THEN part of a single-line IF ran; its ELSE part is not for this pass.
        pos_ = text.size();
        return {};
    }
    if (keyword == "ELSE" || keyword == "ELSEIF") {
        return skipToEndIf(source, start);
    }
    if (keyword == "ENDIF") {
        return endsAt(text, next);
    }
    if (keyword == "FOR") {
        return executeFor(text, next);
    }
    if (keyword == "NEXT") {
        return executeNext(text, next);
    }
    if (keyword == "DO") {
        return executeDo(text, next);
    }
    if (keyword == "WHILE") {
        return executeWhile(source, text, start, next);
    }
    if (keyword == "LOOP") {
        return executeLoop(text, next);
    }
    if (keyword == "EXIT" || keyword == "CONTINUE") {
        if (!atBoundary(text, next)) {
            return failure(Error::Syntax);
        }
        return leaveLoop(source, start, keyword == "EXIT");
    }
    if (keyword == "END") {
        return atBoundary(text, next) ? finish(Outcome::Finished) : failure(Error::Syntax);
    }
    if (keyword == "STOP") {
        if (!atBoundary(text, next)) {
            return failure(Error::Syntax);
        }
        // Unlike finish(), STOP leaves resumable_ alone and sets pos_ past the word, so resume()
        // goes on with the next statement.
        pos_ = next;
        running_ = false;
        return Step::of(Outcome::Stopped);
    }
    if (keyword == "INPUT") {
        return executeInput(text, next, out);
    }
    if (const ModuleWordForm* form = moduleStatement(keyword)) {
        return executeDevice(*form, text, next);
    }
    return failure(Error::Syntax);
}

BasicInterpreter::Step BasicInterpreter::executeInput(const QByteArray& text, qsizetype pos,
                                                      QByteArray& out) {
    pos = skipBlanks(text, pos);
    QByteArray prompt;
    // An optional quoted prompt must be followed by ',' or ';' before the variable.
    if (pos < text.size() && text.at(pos) == '"') {
        const qsizetype close = text.indexOf('"', pos + 1);
        if (close < 0) {
            return failure(Error::Syntax);
        }
        prompt = text.mid(pos + 1, close - pos - 1);
        pos = skipBlanks(text, close + 1);
        if (pos >= text.size() || (text.at(pos) != ',' && text.at(pos) != ';')) {
            return failure(Error::Syntax);
        }
        ++pos;
    }
    Error error = Error::None;
    const std::optional<BasicStatements::Target> target =
        BasicStatements::target(text, pos, variables_, this, error);
    if (!target) {
        return failure(error);
    }
    if (!atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    // The question mark is always added: INPUT "N";A prints N? and moves column_ on by 3.
    prompt += "? ";
    out += prompt;
    column_ += static_cast<int>(prompt.size());
    // pos_ is not moved here, so another step() before acceptInput() would run the INPUT again;
    // the saved pos is where acceptInput() continues.
    awaited_ = Awaited{*target, prompt, pos};
    return Step::of(Outcome::WaitLine);
}

BasicInterpreter::Step BasicInterpreter::jump(const BasicSource& source, const QByteArray& text,
                                              qsizetype pos, std::optional<Return> returnTo) {
    Error error = Error::None;
    const std::optional<qint32> target =
        BasicStatements::evaluate(text, pos, variables_, this, error);
    if (!target) {
        return failure(error);
    }
    if (!atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    if (*target == 0 || source.line(*target) == nullptr) {
        return finish(Outcome::Failed, QByteArrayLiteral("Undefined line"));
    }
    // The return entry is pushed only after the target is known to exist, so a failing GOSUB
    // leaves the stack as it was.
    if (returnTo) {
        returns_.push_back(*returnTo);
    }
    line_ = *target;
    pos_ = 0;
    thenPartLine_ = -1;
    return {};
}

BasicInterpreter::Step BasicInterpreter::goOn(BasicPlace place) {
    line_ = place.line;
    pos_ = place.pos;
    return {};
}

BasicInterpreter::Step BasicInterpreter::endsAt(const QByteArray& text, qsizetype pos) {
    if (!atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    pos_ = pos;
    return {};
}

BasicInterpreter::Step BasicInterpreter::finish(Outcome outcome, QByteArray error) {
    running_ = false;
    // Clearing resumable_ makes END and errors final: resume() cannot continue after them.
    resumable_ = false;
    awaited_.reset();
    hardware_.cancelWaits();
    return {outcome, 0, false, std::move(error)};
}

BasicInterpreter::Step BasicInterpreter::failure(Error error) {
    // Waiting is not an error: the run goes on, and since pos_ was not moved, the same statement
    // is tried again.
    if (error == Error::Waiting) {
        return Step::of(Outcome::WaitRadio);
    }
    return finish(Outcome::Failed, BasicStatements::errorText(error));
}
