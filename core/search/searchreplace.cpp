#include <core/search/searchreplace.h>

#include <QCoreApplication>

#include <algorithm>
#include <optional>

SearchTarget::~SearchTarget() = default;

namespace {

struct Selection {
    TextPosition from;
    TextPosition to;
};

// One run's state: the scope, the answers so far and what to select at the end.
class Run {
public:
    Run(SearchTarget& target, const SearchEngine& engine, const SearchRun& run,
        const std::function<ReplaceAnswer(TextPosition)>& ask)
        : target_(target)
        , engine_(engine)
        , run_(run)
        , ask_(ask)
        , replacing_(run.replace || run.replaceAll)
        , replaceAll_(run.replaceAll)
        , prompt_(run.prompt && ask) {}

    int execute();

private:
    enum class Step { Next, Stop };

    TextPosition clamped(TextPosition position) const;
    void setScope();
    int forwards();
    int backwards();
    // Deals with the occurrence match of the original line text, now at `at`. On replacing,
    // *end receives where the replacement ends.
    Step take(const QString& text, const SearchMatch& match, TextPosition at, TextPosition* end);

    SearchTarget& target_;
    const SearchEngine& engine_;
    const SearchRun& run_;
    const std::function<ReplaceAnswer(TextPosition)>& ask_;
    const bool replacing_;
    bool replaceAll_;
    bool prompt_;

    TextPosition scopeStart_;
    TextPosition scopeEnd_;
    int count_ = 0;
    bool replaced_ = false;  // the last occurrence dealt with was replaced
    bool cancelled_ = false; // the run was stopped by Cancel
    std::optional<Selection> lastReplacement_;
};

TextPosition Run::clamped(TextPosition position) const {
    const int lines = target_.lineCount();
    position.line = std::clamp(position.line, 0, lines - 1);
    position.column =
        std::clamp<qsizetype>(position.column, 0, target_.lineText(position.line).size());
    return position;
}

void Run::setScope() {
    const TextPosition a = clamped(run_.selectionStart);
    const TextPosition b = clamped(run_.selectionEnd);
    const TextPosition selectionStart = std::min(a, b);
    const TextPosition selectionEnd = std::max(a, b);
    const bool selected = selectionStart != selectionEnd;
    if (run_.selectionOnly && selected) {
        scopeStart_ = selectionStart;
        scopeEnd_ = selectionEnd;
        return;
    }
    const int last = target_.lineCount() - 1;
    scopeStart_ = {0, 0};
    scopeEnd_ = {last, target_.lineText(last).size()};
    if (run_.entireScope)
        return;
    if (run_.backwards)
        scopeEnd_ = selected ? selectionStart : clamped(run_.caret);
    else
        scopeStart_ = clamped(run_.caret);
}

int Run::execute() {
    if (run_.searchText.isEmpty() || engine_.pattern().isEmpty() || target_.lineCount() <= 0)
        return 0;
    setScope();
    const int result = run_.backwards ? backwards() : forwards();
    if (lastReplacement_ && !cancelled_)
        target_.select(lastReplacement_->from, lastReplacement_->to);
    return result;
}

Run::Step Run::take(const QString& text, const SearchMatch& match, TextPosition at,
                    TextPosition* end) {
    replaced_ = false;
    const TextPosition matchEnd{at.line, at.column + match.length};
    if (!replacing_) {
        target_.select(at, matchEnd);
        ++count_;
        return Step::Stop;
    }
    ReplaceAnswer answer = ReplaceAnswer::Replace;
    if (prompt_) {
        target_.select(at, matchEnd);
        answer = ask_(at);
    }
    switch (answer) {
    case ReplaceAnswer::Cancel:
        cancelled_ = true;
        ++count_;
        return Step::Stop;
    case ReplaceAnswer::Skip:
        ++count_;
        return Step::Next;
    case ReplaceAnswer::ReplaceAll:
        replaceAll_ = true;
        prompt_ = false;
        break;
    case ReplaceAnswer::Replace:
        break;
    }

    // The rest of the line after the occurrence is untouched by this replacement: where it
    // starts afterwards is where the replacement ends, however many lines it made. It is measured
    // on the line as it is now, which backwards holds the replacements made to its right.
    const qsizetype tail = target_.lineText(at.line).size() - (at.column + match.length);
    const int linesBefore = target_.lineCount();
    target_.replace(at.line, at.column, match.length,
                    engine_.replacementFor(text, match, run_.replaceText));
    const int endLine = at.line + (target_.lineCount() - linesBefore);
    *end = {endLine, target_.lineText(endLine).size() - tail};

    // The scope's end stands behind this occurrence; it moves with the text after it.
    if (scopeEnd_.line == at.line)
        scopeEnd_ = {end->line, end->column + (scopeEnd_.column - matchEnd.column)};
    else if (scopeEnd_.line > at.line)
        scopeEnd_.line += endLine - at.line;

    ++count_;
    replaced_ = true;
    lastReplacement_ = Selection{at, *end};
    return replaceAll_ ? Step::Next : Step::Stop;
}

int Run::forwards() {
    for (int line = scopeStart_.line; line <= scopeEnd_.line; ++line) {
        const QString text = target_.lineText(line);
        const QList<SearchMatch> matches = engine_.findAll(text);
        // Where the original line's text after the last replacement now lives: on `current`,
        // shifted by `shift` columns.
        int current = line;
        qsizetype shift = 0;
        for (const SearchMatch& match : matches) {
            if (line == scopeStart_.line && match.start < scopeStart_.column)
                continue;
            const TextPosition at{current, match.start + shift};
            if (current == scopeEnd_.line && at.column + match.length > scopeEnd_.column)
                return count_;
            TextPosition end;
            if (take(text, match, at, &end) == Step::Stop)
                return count_;
            if (replaced_) {
                shift = end.column - (match.start + match.length);
                current = end.line;
            }
        }
        line = current;
    }
    return count_;
}

int Run::backwards() {
    for (int line = scopeEnd_.line; line >= scopeStart_.line; --line) {
        const QString text = target_.lineText(line);
        const QList<SearchMatch> matches = engine_.findAll(text);
        // The occurrences are those of the line before its replacements, so the scope's end is
        // taken as it stands on that line now; the replacements move it afterwards.
        const qsizetype endColumn = line == scopeEnd_.line ? scopeEnd_.column : text.size();
        // Replacements to the right of an occurrence, or below it, leave its place alone.
        for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
            if (it->start + it->length > endColumn)
                continue;
            if (line == scopeStart_.line && it->start < scopeStart_.column)
                return count_;
            TextPosition end;
            if (take(text, *it, {line, it->start}, &end) == Step::Stop)
                return count_;
        }
    }
    return count_;
}

} // namespace

int searchReplace(SearchTarget& target, const SearchEngine& engine, const SearchRun& run,
                  const std::function<ReplaceAnswer(TextPosition)>& ask) {
    return Run(target, engine, run, ask).execute();
}

QString replacementsText(int replaced) {
    return QCoreApplication::translate("SearchReplace", "%1 件置換しました").arg(replaced);
}
