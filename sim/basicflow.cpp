// The statements that steer a run through its blocks: IF in both forms and the loops.
#include <sim/basicinterpreter.h>

#include <sim/basicsyntax.h>

#include <algorithm>

using BasicStatements::atBoundary;
using BasicSyntax::skipBlanks;
using Error = BasicExpression::Error;
using Nesting = BasicBlocks::Nesting;

namespace {

// Counts FOR, DO and WHILE entries together. Pushing past this count ends the run with "Out of
// memory".
constexpr std::size_t kMaxLoops = 16;

} // namespace

// start is the position of IF; start + 2 is just past the word, where the condition begins.
BasicInterpreter::Step BasicInterpreter::executeIf(const BasicSource& source,
                                                   const QByteArray& text, qsizetype start) {
    qsizetype pos = start + 2;
    Error error = Error::None;
    const std::optional<qint32> condition =
        BasicStatements::evaluate(text, pos, variables_, this, error);
    if (!condition) {
        return failure(error);
    }
    pos = skipBlanks(text, pos);
    if (!BasicSyntax::startsWithWord(text, pos, "THEN")) {
        return failure(Error::Syntax);
    }
    // Whether the IF is a block is told from its text alone, as a search for its ENDIF tells it
    // when the run passes over it.
    if (BasicBlocks::opensBlock(text, start + 2)) {
        // A true block IF moves to the end of its line, so its body is the lines below. A false
        // one searches for its ELSEIF, ELSE or ENDIF.
        return *condition != 0 ? goOn({line_, text.size()}) : enterElse(source, {line_, start});
    }
    // Single-line form: pos + 4 is just past THEN. A false condition without an ELSE on this line
    // skips the rest of the line.
    pos = skipBlanks(text, pos + 4);
    if (*condition == 0) {
        const qsizetype elsePos = BasicSyntax::wordOutside(text, pos, "ELSE");
        if (elsePos < 0) {
            return goOn({line_, text.size()});
        }
        pos = skipBlanks(text, elsePos + 4);
    } else {
        // thenPartLine_ is set only when the THEN part is taken; leaveLoop resets it to -1.
        thenPartLine_ = line_;
    }
    // A number right after THEN or ELSE is a line to jump to, as in "IF X THEN 100".
    if (pos < text.size() && BasicSyntax::isDigit(text.at(pos))) {
        return jump(source, text, pos);
    }
    return goOn({line_, pos});
}

// Walks the ELSEIF, ELSE and ENDIF words at the IF's own depth. Each search starts after the place
// found before it, so a false ELSEIF hands the search on to the next branch.
BasicInterpreter::Step BasicInterpreter::enterElse(const BasicSource& source, BasicPlace place) {
    while (true) {
        const std::optional<BasicBlocks::Found> found =
            BasicBlocks::find(source, place, Nesting::Ifs, {"ELSEIF", "ELSE", "ENDIF"});
        if (!found) {
            return finish(Outcome::Failed, QByteArrayLiteral("IF without ENDIF"));
        }
        const QByteArray& text = *source.line(found->place.line);
        qsizetype pos = found->place.pos + found->word.size();
        if (found->word == "ENDIF") {
            line_ = found->place.line;
            return endsAt(text, pos);
        }
        if (found->word == "ELSE") {
            return goOn({found->place.line, pos});
        }
        Error error = Error::None;
        const std::optional<qint32> condition =
            BasicStatements::evaluate(text, pos, variables_, this, error);
        if (!condition) {
            // A wait asks the IF again from its start.
            return failure(error);
        }
        if (*condition != 0) {
            line_ = found->place.line;
            // place.pos + 6 is just past "ELSEIF", which is where thenEnd expects the condition to
            // start. Without a THEN, the body starts right after the condition.
            const qsizetype then = BasicBlocks::thenEnd(text, found->place.pos + 6);
            return goOn({line_, then < 0 ? pos : then});
        }
        place = found->place;
    }
}

// Finds the ENDIF at the current depth from start on this line and continues just past its five
// letters.
BasicInterpreter::Step BasicInterpreter::skipToEndIf(const BasicSource& source, qsizetype start) {
    const std::optional<BasicBlocks::Found> endIf =
        BasicBlocks::find(source, {line_, start}, Nesting::Ifs, {"ENDIF"});
    if (!endIf) {
        return finish(Outcome::Failed, QByteArrayLiteral("IF without ENDIF"));
    }
    line_ = endIf->place.line;
    return endsAt(*source.line(line_), endIf->place.pos + 5);
}

// The name is upper-cased here and in NEXT, so "next i" matches "FOR I". The limit and step are
// evaluated once, when the loop begins; the step defaults to 1.
BasicInterpreter::Step BasicInterpreter::executeFor(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
    const qsizetype nameLength = BasicSyntax::variableNameLength(text, pos);
    if (nameLength == 0) {
        return failure(Error::Syntax);
    }
    const QByteArray name = text.mid(pos, nameLength).toUpper();
    pos = skipBlanks(text, pos + nameLength);
    if (pos >= text.size() || text.at(pos) != '=') {
        return failure(Error::Syntax);
    }
    ++pos;
    Error error = Error::None;
    const std::optional<qint32> first =
        BasicStatements::evaluate(text, pos, variables_, this, error);
    pos = skipBlanks(text, pos);
    if (!first) {
        return failure(error);
    }
    if (!BasicSyntax::startsWithWord(text, pos, "TO")) {
        return failure(Error::Syntax);
    }
    pos += 2;
    const std::optional<qint32> limit =
        BasicStatements::evaluate(text, pos, variables_, this, error);
    std::optional<qint32> increment = 1;
    pos = skipBlanks(text, pos);
    if (limit && BasicSyntax::startsWithWord(text, pos, "STEP")) {
        pos += 4;
        increment = BasicStatements::evaluate(text, pos, variables_, this, error);
    }
    // The STEP is read only when the limit succeeded, so error holds the cause of whichever of the
    // two failed.
    if (!limit || !increment) {
        return failure(error);
    }
    if (!atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    // A FOR on a variable already looping restarts that loop.
    std::erase_if(loops_, [&name](const Loop& loop) {
        return loop.kind == Loop::Kind::For && loop.name == name;
    });
    qint32* const variable = variables_.slot(name);
    if (loops_.size() >= kMaxLoops || variable == nullptr) {
        return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
    }
    *variable = *first;
    // The body starts right after the FOR statement. The FOR never compares the first value with
    // the limit, so FOR I = 5 TO 1 runs its body once.
    loops_.push_back({Loop::Kind::For, name, *limit, *increment, {line_, pos}});
    pos_ = pos;
    return {};
}

BasicInterpreter::Step BasicInterpreter::executeNext(const QByteArray& text, qsizetype pos) {
    pos = skipBlanks(text, pos);
    QByteArray name;
    // The variable name after NEXT is optional.
    if (const qsizetype length = BasicSyntax::variableNameLength(text, pos); length > 0) {
        name = text.mid(pos, length).toUpper();
        pos += length;
    }
    if (!atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    // Loops left by a jump are forgotten on the way to the FOR this NEXT belongs to.
    while (!loops_.empty() && (loops_.back().kind != Loop::Kind::For ||
                               (!name.isEmpty() && loops_.back().name != name))) {
        loops_.pop_back();
    }
    if (loops_.empty()) {
        return finish(Outcome::Failed, QByteArrayLiteral("NEXT without FOR"));
    }
    const Loop& loop = loops_.back();
    // The loop's variable was made when the loop began, so it has its place.
    qint32& value = *variables_.slot(loop.name);
    // The next value is computed in 64 bits, so a step past the 32-bit range ends the loop instead
    // of wrapping. For example, with I = 2147483640, STEP 10 and limit 2147483647, the next value
    // is 2147483650, which is above the limit. With FOR I = 3 TO 1 STEP -1, the body runs for 3, 2
    // and 1, and the next value, 0, ends the loop.
    const qint64 following = qint64{value} + loop.step;
    if (loop.step >= 0 ? following <= loop.limit : following >= loop.limit) {
        value = static_cast<qint32>(following);
        return goOn(loop.body);
    }
    // The variable keeps its last value inside the limit: after FOR I = 1 TO 3 it holds 3.
    loops_.pop_back();
    pos_ = pos;
    return {};
}

// DO has no condition. Its entry records where its body starts, just after DO.
BasicInterpreter::Step BasicInterpreter::executeDo(const QByteArray& text, qsizetype next) {
    if (!atBoundary(text, next)) {
        return failure(Error::Syntax);
    }
    if (loops_.size() >= kMaxLoops) {
        return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
    }
    loops_.push_back({Loop::Kind::Do, {}, 0, 0, {line_, next}});
    pos_ = next;
    return {};
}

// The entry records the WHILE statement itself as the body's start, so LOOP comes back to the
// WHILE and its condition is tested again.
BasicInterpreter::Step BasicInterpreter::executeWhile(const BasicSource& source,
                                                      const QByteArray& text, qsizetype start,
                                                      qsizetype next) {
    Error error = Error::None;
    const std::optional<qint32> condition =
        BasicStatements::evaluate(text, next, variables_, this, error);
    if (!condition) {
        return failure(error);
    }
    if (!atBoundary(text, next)) {
        return failure(Error::Syntax);
    }
    if (*condition != 0) {
        if (loops_.size() >= kMaxLoops) {
            return finish(Outcome::Failed, QByteArrayLiteral("Out of memory"));
        }
        loops_.push_back({Loop::Kind::While, {}, 0, 0, {line_, start}});
        pos_ = next;
        return {};
    }
    const std::optional<BasicBlocks::Found> end =
        BasicBlocks::find(source, {line_, start}, Nesting::Loops, {"NEXT", "LOOP"});
    // A NEXT found first at this depth means the nesting does not match, so the run fails.
    if (!end || end->word != "LOOP") {
        return finish(Outcome::Failed, QByteArrayLiteral("WHILE without LOOP"));
    }
    line_ = end->place.line;
    // The run resumes just past the four letters of LOOP.
    return endsAt(*source.line(line_), end->place.pos + 4);
}

BasicInterpreter::Step BasicInterpreter::executeLoop(const QByteArray& text, qsizetype next) {
    if (!atBoundary(text, next)) {
        return failure(Error::Syntax);
    }
    // FOR entries still on top are loops that were never closed by a NEXT, and they are discarded.
    while (!loops_.empty() && loops_.back().kind == Loop::Kind::For) {
        loops_.pop_back();
    }
    if (loops_.empty()) {
        return finish(Outcome::Failed, QByteArrayLiteral("LOOP without DO"));
    }
    const Loop loop = loops_.back();
    if (loop.kind == Loop::Kind::While) {
        // The WHILE asks its condition again and takes its place on the stack anew.
        loops_.pop_back();
    }
    return goOn(loop.body);
}

// The innermost loop's kind decides which closing word must be found: NEXT for FOR, LOOP for DO
// and WHILE. CONTINUE moves to that closing statement so it counts the round. EXIT drops the loop
// and resumes after the closing word, and after a NEXT's variable name as well.
BasicInterpreter::Step BasicInterpreter::leaveLoop(const BasicSource& source, qsizetype start,
                                                   bool exit) {
    if (loops_.empty()) {
        return finish(Outcome::Failed, exit ? QByteArrayLiteral("EXIT without loop")
                                            : QByteArrayLiteral("CONTINUE without loop"));
    }
    const Loop::Kind kind = loops_.back().kind;
    const std::optional<BasicBlocks::Found> end =
        BasicBlocks::find(source, {line_, start}, Nesting::Loops, {"NEXT", "LOOP"});
    // A NEXT must be found exactly when the innermost loop is a FOR.
    if (!end || (end->word == "NEXT") != (kind == Loop::Kind::For)) {
        return finish(Outcome::Failed, kind == Loop::Kind::For
                                           ? QByteArrayLiteral("FOR without NEXT")
                                           : QByteArrayLiteral("DO without LOOP"));
    }
    if (!exit) {
        // The NEXT or LOOP runs as if the round had ended.
        thenPartLine_ = -1;
        return goOn(end->place);
    }
    loops_.pop_back();
    const QByteArray& text = *source.line(end->place.line);
    qsizetype pos = end->place.pos + end->word.size();
    if (end->word == "NEXT") {
        pos = skipBlanks(text, pos);
        pos += BasicSyntax::variableNameLength(text, pos);
    }
    thenPartLine_ = -1;
    return goOn({end->place.line, pos});
}
