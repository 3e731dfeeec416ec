/*
 * Tests searchReplace, which finds and optionally replaces occurrences over a line-based
 * SearchTarget, both on hand-worked cases and against a model on random runs. Lines keeps the text
 * as a QStringList, records the last selection, and counts the calls to select and replace. Asker
 * hands out prompt answers in order and records where each question was asked. searchFor and
 * replaceAll build the SearchRun settings, plain and regex build the engines, and each test checks
 * the returned count, the lines, the questions and the final selection. The model function works
 * out the same results on the original text joined into one string.
 */
#include <core/search/searchreplace.h>

#include "textprinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <deque>
#include <optional>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor's text as a list of lines; a replacement's CR LF, CR or LF each break a line.
class Lines final : public SearchTarget {
public:
    explicit Lines(QStringList lines)
        : lines_(std::move(lines)) {}

    int lineCount() const override { return int(lines_.size()); }
    QString lineText(int line) const override { return lines_.at(line); }
    // Splices the text into the line, then splits the result on any line break, so a replacement
    // holding breaks becomes several lines. The first piece keeps the line's index and the others
    // are inserted below it. Example: "A;B" with column 1, length 1 and text "\n" becomes "A" and
    // "B".
    void replace(int line, qsizetype column, qsizetype length, const QString& text) override {
        const QString& old = lines_.at(line);
        const QString joined = old.left(column) + text + old.mid(column + length);
        // The alternation tries "\r\n" first, so a CR LF pair is one break rather than two breaks
        // with an empty line between them.
        const QStringList parts = joined.split(QRegularExpression(u"\r\n|\r|\n"_s));
        lines_.replace(line, parts.first());
        for (qsizetype i = 1; i < parts.size(); ++i)
            lines_.insert(line + i, parts.at(i));
        // Counted so tests can prove that a run edited nothing, for example when every answer was
        // Skip.
        ++replacements;
    }
    // Only the latest selection is kept; the counter shows whether a run selected once, several
    // times, or never.
    void select(TextPosition from, TextPosition to) override {
        selection = {from, to};
        ++selections;
    }

    QStringList lines() const { return lines_; }

    // Stays nullopt until select is first called, so a run that finds nothing leaves it empty.
    std::optional<std::pair<TextPosition, TextPosition>> selection;
    int selections = 0;
    int replacements = 0;

private:
    QStringList lines_;
};

// Answers the questions in turn and notes where they were asked; Replace when out of answers.
struct Asker {
    // Consumed front to back, one answer per question.
    std::deque<ReplaceAnswer> answers;
    QList<TextPosition> asked = {};

    // The lambda captures this, so the Asker must outlive the searchReplace call that uses the
    // function.
    std::function<ReplaceAnswer(TextPosition)> function() {
        return [this](TextPosition at) {
            asked.append(at);
            if (answers.empty())
                return ReplaceAnswer::Replace;
            const ReplaceAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

std::pair<TextPosition, TextPosition> sel(int fromLine, qsizetype fromColumn, int toLine,
                                          qsizetype toColumn) {
    return {{fromLine, fromColumn}, {toLine, toColumn}};
}

// The case expectations show that with default options the search for "print" matches all three
// words whatever their case.
const QStringList program = {
    u"10 PRINT A"_s,          // PRINT at 3
    u"20 print b: PRINT c"_s, // print at 3, PRINT at 12
    u"30 END"_s,
};

// The selection is empty at the caret, and replace stays at SearchRun's default, so the run only
// searches.
SearchRun searchFor(const QString& text, TextPosition caret = {}) {
    SearchRun run;
    run.searchText = text;
    run.caret = caret;
    run.selectionStart = caret;
    run.selectionEnd = caret;
    return run;
}

// entireScope makes the run cover the whole text even though the caret is left at its default.
SearchRun replaceAll(const QString& text, const QString& with, bool prompt = false) {
    SearchRun run = searchFor(text);
    run.replaceText = with;
    run.replace = true;
    run.replaceAll = true;
    run.prompt = prompt;
    run.entireScope = true;
    return run;
}

PlainSearchEngine plain(const QString& pattern, SearchOptions options = {}) {
    PlainSearchEngine e;
    e.setOptions(options);
    e.setPattern(pattern);
    return e;
}

RegexSearchEngine regex(const QString& pattern, SearchOptions options = {}) {
    RegexSearchEngine e;
    e.setOptions(options);
    e.setPattern(pattern);
    return e;
}

} // namespace

// The expectations show the rules for where a run starts. Forwards, an occurrence that starts
// before the caret is not found, so caret 0,4 skips the one at 0,3. Backwards, an occurrence must
// end at or before the caret, so caret 1,16 skips 1,12 to 1,17. When the selection is an
// occurrence, that occurrence is passed over in the direction of travel. A caret past a line's end
// or below the text still finds the next occurrence in the run's direction.
TEST(SearchRun, SearchFindsAndSelectsOneOccurrence) {
    // Where a run starts: forwards or backwards, from the caret or over the entire scope.
    enum Mode { Forwards, Backwards, ForwardsEntire, BackwardsEntire };
    struct Case {
        const char* what;
        TextPosition caret, selectionStart, selectionEnd;
        Mode mode;
        std::optional<std::pair<TextPosition, TextPosition>> expected;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {"from the caret", {0, 0}, {0, 0}, {0, 0}, Forwards, sel(0, 3, 0, 8)},
        {"from inside the first", {0, 4}, {0, 4}, {0, 4}, Forwards, sel(1, 3, 1, 8)},
        {"at an occurrence's start", {1, 3}, {1, 3}, {1, 3}, Forwards, sel(1, 3, 1, 8)},
        {"after the found text", {1, 8}, {1, 3}, {1, 8}, Forwards, sel(1, 12, 1, 17)},
        {"past the last", {1, 13}, {1, 13}, {1, 13}, Forwards, none},
        {"entire scope: the top", {2, 0}, {2, 0}, {2, 0}, ForwardsEntire, sel(0, 3, 0, 8)},
        {"back from the caret", {2, 0}, {2, 0}, {2, 0}, Backwards, sel(1, 12, 1, 17)},
        {"back within a line", {1, 16}, {1, 16}, {1, 16}, Backwards, sel(1, 3, 1, 8)},
        {"back from the found text", {1, 17}, {1, 12}, {1, 17}, Backwards, sel(1, 3, 1, 8)},
        {"back before the first", {0, 7}, {0, 7}, {0, 7}, Backwards, none},
        {"back, entire: the end", {0, 0}, {0, 0}, {0, 0}, BackwardsEntire, sel(1, 12, 1, 17)},
        {"caret past the line end", {0, 40}, {0, 40}, {0, 40}, Forwards, sel(1, 3, 1, 8)},
        {"caret below the text", {9, 0}, {9, 0}, {9, 0}, Backwards, sel(1, 12, 1, 17)},
    };
    // The engine is shared, but each case gets a fresh Lines, so the counters and the selection
    // start clear.
    const PlainSearchEngine e = plain(u"print"_s);
    for (const Case& c : cases) {
        Lines text(program);
        SearchRun run = searchFor(u"print"_s, c.caret);
        run.selectionStart = c.selectionStart;
        run.selectionEnd = c.selectionEnd;
        run.backwards = c.mode == Backwards || c.mode == BackwardsEntire;
        run.entireScope = c.mode == ForwardsEntire || c.mode == BackwardsEntire;
        // A search without replacing stops at its first hit, so the count is 1 or 0.
        EXPECT_EQ(searchReplace(text, e, run, {}), c.expected ? 1 : 0) << c.what;
        EXPECT_EQ(text.selection, c.expected) << c.what;
        EXPECT_EQ(text.selections, c.expected ? 1 : 0) << c.what;
        // Searching alone must never edit the lines.
        EXPECT_EQ(text.lines(), program) << c.what;
    }
}

// The first options pair makes case count, so PRINT at 0,3 is skipped and the lowercase print at
// 1,3 is found. The second demands a whole word, so "PRINTS" at 0,0 is skipped for "PRINT" at 0,7,
// as the expectations show.
TEST(SearchRun, TheEngineOptionsDecide) {
    Lines text(program);
    const PlainSearchEngine e = plain(u"print"_s, {true, false});
    EXPECT_EQ(searchReplace(text, e, searchFor(u"print"_s), {}), 1);
    EXPECT_EQ(text.selection, sel(1, 3, 1, 8));

    Lines words({u"PRINTS PRINT"_s});
    EXPECT_EQ(searchReplace(words, plain(u"print"_s, {false, true}), searchFor(u"print"_s), {}), 1);
    EXPECT_EQ(words.selection, sel(0, 7, 0, 12));
}

// An unknown word, an empty pattern and an unbalanced regex all find nothing. A prompted replace
// that finds nothing never asks, selects or edits.
TEST(SearchRun, NothingToFind) {
    Lines text(program);
    EXPECT_EQ(searchReplace(text, plain(u"GOTO"_s), searchFor(u"GOTO"_s), {}), 0);
    EXPECT_EQ(searchReplace(text, plain(QString()), searchFor(QString()), {}), 0);
    EXPECT_EQ(searchReplace(text, regex(u"(PRINT"_s), searchFor(u"(PRINT"_s), {}), 0);
    Asker asker;
    EXPECT_EQ(searchReplace(text, plain(u"GOTO"_s), replaceAll(u"GOTO"_s, u"x"_s, true),
                            asker.function()),
              0);
    EXPECT_TRUE(asker.asked.isEmpty());
    EXPECT_EQ(text.selections, 0);
    EXPECT_EQ(text.replacements, 0);
    EXPECT_EQ(text.lines(), program);

    // A text of one empty line still answers 0 without failing.
    Lines empty({QString()});
    EXPECT_EQ(searchReplace(empty, plain(u"a"_s), searchFor(u"a"_s), {}), 0);
}

// The run keeps to a non-empty selection, and an occurrence counts only if it lies wholly inside
// it. A selection 0,0 to 0,5 covers "10 PR" and cuts PRINT at 0,3 to 0,8, so nothing is found. A
// reversed selection is ordered before use.
TEST(SearchRun, SelectionLimitsTheScope) {
    const PlainSearchEngine e = plain(u"print"_s);
    struct Case {
        const char* what;
        TextPosition selectionStart, selectionEnd;
        bool backwards;
        std::optional<std::pair<TextPosition, TextPosition>> expected;
    };
    const Case cases[] = {
        // The whole selection is searched, whatever the caret.
        {"forwards", {1, 0}, {1, 10}, false, sel(1, 3, 1, 8)},
        {"backwards", {0, 0}, {1, 10}, true, sel(1, 3, 1, 8)},
        {"an occurrence partly outside", {0, 0}, {0, 5}, false, std::nullopt},
        {"an occurrence partly outside, backwards", {1, 5}, {1, 19}, true, sel(1, 12, 1, 17)},
        {"exactly the occurrence", {1, 12}, {1, 17}, false, sel(1, 12, 1, 17)},
        {"a selection made upwards", {1, 10}, {1, 0}, false, sel(1, 3, 1, 8)},
        // Nothing selected: the whole text, from the caret.
        {"an empty selection", {1, 5}, {1, 5}, false, sel(1, 12, 1, 17)},
    };
    for (const Case& c : cases) {
        Lines text(program);
        // The caret sits at the selection's end, as it would after a selection is made.
        SearchRun run = searchFor(u"print"_s, c.selectionEnd);
        run.selectionOnly = true;
        run.selectionStart = c.selectionStart;
        run.selectionEnd = c.selectionEnd;
        run.backwards = c.backwards;
        EXPECT_EQ(searchReplace(text, e, run, {}), c.expected ? 1 : 0) << c.what;
        EXPECT_EQ(text.selection, c.expected) << c.what;
    }

    // Replacing in the selection only.
    Lines text(program);
    // From 0,5 to 1,10, PRINT at 0,3 starts too early and PRINT at 1,12 lies past the end, so only
    // print at 1,3 is replaced.
    SearchRun run = replaceAll(u"print"_s, u"?"_s);
    run.selectionOnly = true;
    run.selectionStart = {0, 5};
    run.selectionEnd = {1, 10};
    EXPECT_EQ(searchReplace(text, e, run, {}), 1);
    EXPECT_EQ(text.lines(), QStringList({u"10 PRINT A"_s, u"20 ? b: PRINT c"_s, u"30 END"_s}));
}

TEST(SearchRun, ReplaceAllReplacesEveryOccurrence) {
    Lines text(program);
    EXPECT_EQ(searchReplace(text, plain(u"print"_s), replaceAll(u"print"_s, u"?"_s), {}), 3);
    EXPECT_EQ(text.lines(), QStringList({u"10 ? A"_s, u"20 ? b: ? c"_s, u"30 END"_s}));
    // Without prompting only the last replacement is selected, once, at the end.
    EXPECT_EQ(text.selection, sel(1, 8, 1, 9));
    EXPECT_EQ(text.selections, 1);
}

TEST(SearchRun, ReplaceAllFromTheCaret) {
    Lines text(program);
    SearchRun run = replaceAll(u"print"_s, u"?"_s);
    run.entireScope = false;
    run.caret = run.selectionStart = run.selectionEnd = {1, 0};
    EXPECT_EQ(searchReplace(text, plain(u"print"_s), run, {}), 2);
    EXPECT_EQ(text.lines(), QStringList({u"10 PRINT A"_s, u"20 ? b: ? c"_s, u"30 END"_s}));

    Lines back(program);
    run.backwards = true;
    run.caret = run.selectionStart = run.selectionEnd = {1, 10};
    EXPECT_EQ(searchReplace(back, plain(u"print"_s), run, {}), 2);
    EXPECT_EQ(back.lines(), QStringList({u"10 ? A"_s, u"20 ? b: PRINT c"_s, u"30 END"_s}));
    // The last replacement made is the topmost.
    EXPECT_EQ(back.selection, sel(0, 3, 0, 4));
}

// Without replaceAll the run stops after one replacement. The selection covers the 6 characters of
// LPRINT, from 1,3 to 1,9.
TEST(SearchRun, ReplaceReplacesTheFirstOccurrenceOnly) {
    Lines text(program);
    SearchRun run = replaceAll(u"print"_s, u"LPRINT"_s);
    run.replaceAll = false;
    run.entireScope = false;
    run.caret = run.selectionStart = run.selectionEnd = {0, 4};
    EXPECT_EQ(searchReplace(text, plain(u"print"_s), run, {}), 1);
    EXPECT_EQ(text.lines(), QStringList({u"10 PRINT A"_s, u"20 LPRINT b: PRINT c"_s, u"30 END"_s}));
    EXPECT_EQ(text.selection, sel(1, 3, 1, 9));

    // Prompting: a skip goes on to the next occurrence.
    Lines asked(program);
    run.prompt = true;
    Asker asker{{ReplaceAnswer::Skip, ReplaceAnswer::Replace}};
    // The count includes the skipped occurrence, so it is 2 although only one was replaced.
    EXPECT_EQ(searchReplace(asked, plain(u"print"_s), run, asker.function()), 2);
    EXPECT_EQ(asker.asked, QList<TextPosition>({{1, 3}, {1, 12}}));
    EXPECT_EQ(asked.lines(),
              QStringList({u"10 PRINT A"_s, u"20 print b: LPRINT c"_s, u"30 END"_s}));
    EXPECT_EQ(asked.selection, sel(1, 12, 1, 18));
}

// Each case gives the answers in order. An Asker without answers left says Replace, so "skip, then
// replace all" needs only two answers.
TEST(SearchRun, PromptAnswers) {
    const PlainSearchEngine e = plain(u"print"_s);
    struct Case {
        const char* what;
        std::deque<ReplaceAnswer> answers;
        int result;
        QList<TextPosition> asked = {};
        QStringList lines;
        std::pair<TextPosition, TextPosition> selection;
    };
    using enum ReplaceAnswer;
    const Case cases[] = {
        {"replace each",
         {Replace, Replace, Replace},
         3,
         {{0, 3}, {1, 3}, {1, 8}}, // the second in line 1 moved left by 4
         {u"10 ? A"_s, u"20 ? b: ? c"_s, u"30 END"_s},
         sel(1, 8, 1, 9)},
        {"skip each",
         {Skip, Skip, Skip},
         3, // skipped occurrences were found all the same
         {{0, 3}, {1, 3}, {1, 12}},
         program,
         sel(1, 12, 1, 17)}, // the last one asked about stays selected
        {"skip, then replace all at the second",
         {Skip, ReplaceAll},
         3,
         {{0, 3}, {1, 3}},
         {u"10 PRINT A"_s, u"20 ? b: ? c"_s, u"30 END"_s},
         sel(1, 8, 1, 9)},
        {"replace, then cancel at the second",
         {Replace, Cancel},
         2, // the cancelled occurrence counts: the run found something
         {{0, 3}, {1, 3}},
         {u"10 ? A"_s, u"20 print b: PRINT c"_s, u"30 END"_s},
         sel(1, 3, 1, 8)}, // the occurrence at which the run stopped
        {"cancel at once", {Cancel}, 1, {{0, 3}}, program, sel(0, 3, 0, 8)},
        {"replace, skip the last",
         {Replace, Replace, Skip},
         3,
         {{0, 3}, {1, 3}, {1, 8}},
         {u"10 ? A"_s, u"20 ? b: PRINT c"_s, u"30 END"_s},
         sel(1, 3, 1, 4)}, // the last replacement
    };
    // A fresh text and a fresh Asker per case keep the answers and the records from leaking
    // between cases.
    for (const Case& c : cases) {
        Lines text(program);
        Asker asker{c.answers};
        EXPECT_EQ(searchReplace(text, e, replaceAll(u"print"_s, u"?"_s, true), asker.function()),
                  c.result)
            << c.what;
        EXPECT_EQ(asker.asked, c.asked) << c.what;
        EXPECT_EQ(text.lines(), c.lines) << c.what;
        EXPECT_EQ(text.selection, c.selection) << c.what;
    }
}

TEST(SearchRun, PromptingSelectsEachOccurrenceBeforeAsking) {
    Lines text(program);
    QList<std::pair<TextPosition, TextPosition>> seen;
    const auto ask = [&](TextPosition) {
        // Dereferences the selection, which the run must already have set when the question comes.
        seen.append(*text.selection);
        return ReplaceAnswer::Replace;
    };
    EXPECT_EQ(
        searchReplace(text, plain(u"print"_s), replaceAll(u"print"_s, u"LPRINT"_s, true), ask), 3);
    EXPECT_EQ(seen, (QList<std::pair<TextPosition, TextPosition>>{sel(0, 3, 0, 8), sel(1, 3, 1, 8),
                                                                  sel(1, 13, 1, 18)}));
}

// Backwards, the questions go 1,12, then 1,3, then 0,3. The skip leaves the lowercase print, and
// the final selection is the last replacement, LPRINT at 0,3 to 0,9.
TEST(SearchRun, BackwardsReplacementsAskFromTheEnd) {
    Lines text(program);
    SearchRun run = replaceAll(u"print"_s, u"LPRINT"_s, true);
    run.backwards = true;
    Asker asker{{ReplaceAnswer::Replace, ReplaceAnswer::Skip, ReplaceAnswer::Replace}};
    EXPECT_EQ(searchReplace(text, plain(u"print"_s), run, asker.function()), 3);
    EXPECT_EQ(asker.asked, QList<TextPosition>({{1, 12}, {1, 3}, {0, 3}}));
    EXPECT_EQ(text.lines(),
              QStringList({u"10 LPRINT A"_s, u"20 print b: LPRINT c"_s, u"30 END"_s}));
    EXPECT_EQ(text.selection, sel(0, 3, 0, 9));
}

TEST(SearchRun, ReplacementsOfAnotherLength) {
    struct Case {
        QString line;
        QString pattern;
        QString with;
        int result;
        QString expected;
    };
    const Case cases[] = {
        {u"A A A"_s, u"A"_s, u"ABC"_s, 3, u"ABC ABC ABC"_s}, // longer, holding the pattern
        {u"AA"_s, u"A"_s, u"AA"_s, 2, u"AAAA"_s},
        {u"PRINT:PRINT"_s, u"PRINT"_s, u"PRINT PRINT"_s, 2, u"PRINT PRINT:PRINT PRINT"_s},
        {u"PRINT:PRINT:PRINT"_s, u"PRINT"_s, u"?"_s, 3, u"?:?:?"_s}, // shorter
        {u"xAxAx"_s, u"A"_s, QString(), 2, u"xxx"_s},                // nothing
        {u"あいあい"_s, u"い"_s, u"いい"_s, 2, u"あいいあいい"_s},
    };
    for (const Case& c : cases) {
        Lines text({c.line, u"A PRINT い"_s});
        SearchRun run = replaceAll(c.pattern, c.with);
        run.selectionOnly = true;
        run.selectionStart = {0, 0};
        // The end column is the line's length, so the whole first line is selected and nothing of
        // the second.
        run.selectionEnd = {0, c.line.size()};
        EXPECT_EQ(searchReplace(text, plain(c.pattern), run, {}), c.result) << c.line.toStdString();
        EXPECT_EQ(text.lines(), QStringList({c.expected, u"A PRINT い"_s})) << c.line.toStdString();
    }
}

// Each replacement moves the selection's end by the change in length. With "XYZ" the end goes from
// 5 to 7 while the third AB starts at 8; with nothing it goes from 5 to 1 while the third AB
// starts at 2.
TEST(SearchRun, TheSelectionLimitMovesWithTheText) {
    // "AB AB" of "AB AB AB" selected: the third AB stays outside however the line changes.
    struct Case {
        QString with;
        QString expected;
    };
    const Case cases[] = {
        {u"XYZ"_s, u"XYZ XYZ AB"_s},
        {QString(), u"  AB"_s},
        {u"A"_s, u"A A AB"_s},
        {u"ABAB"_s, u"ABAB ABAB AB"_s},
    };
    for (const Case& c : cases) {
        Lines text({u"AB AB AB"_s});
        SearchRun run = replaceAll(u"AB"_s, c.with);
        run.selectionOnly = true;
        run.selectionStart = {0, 0};
        run.selectionEnd = {0, 5};
        EXPECT_EQ(searchReplace(text, plain(u"AB"_s), run, {}), 2) << c.with.toStdString();
        EXPECT_EQ(text.lines(), QStringList({c.expected})) << c.with.toStdString();
    }

    // A selection over two lines: replacements in its first line do not move its end.
    Lines text({u"AB AB"_s, u"AB AB"_s});
    SearchRun run = replaceAll(u"AB"_s, QString());
    run.selectionOnly = true;
    run.selectionStart = {0, 3};
    run.selectionEnd = {1, 2};
    EXPECT_EQ(searchReplace(text, plain(u"AB"_s), run, {}), 2);
    EXPECT_EQ(text.lines(), QStringList({u"AB "_s, u" AB"_s}));
}

// The replacement "\\n" is a backslash and an n, which the regex engine turns into a line break.
// The final selection 3,3 to 4,0 is the last replacement, which spans the break it made.
TEST(SearchRun, RegexReplacementsWithLineBreaks) {
    // "\n" splits a line; the rest of the line and the lines below keep their occurrences.
    Lines text({u"A=1;B=2; C=3"_s, u"D=4;E"_s});
    const RegexSearchEngine e = regex(u"; *"_s);
    EXPECT_EQ(searchReplace(text, e, replaceAll(u"; *"_s, u"\\n"_s), {}), 3);
    EXPECT_EQ(text.lines(), QStringList({u"A=1"_s, u"B=2"_s, u"C=3"_s, u"D=4"_s, u"E"_s}));
    EXPECT_EQ(text.selection, sel(3, 3, 4, 0));

    // Prompting: the positions asked about follow the moved text.
    Lines asked({u"A;B;C"_s});
    Asker asker;
    EXPECT_EQ(
        searchReplace(asked, regex(u";"_s), replaceAll(u";"_s, u"\\n--"_s, true), asker.function()),
        2);
    EXPECT_EQ(asker.asked, QList<TextPosition>({{0, 1}, {1, 3}}));
    EXPECT_EQ(asked.lines(), QStringList({u"A"_s, u"--B"_s, u"--C"_s}));

    // The selection's end moves down with the lines a replacement adds.
    Lines limited({u"a,b"_s, u"c,d"_s, u"e,f"_s});
    SearchRun run = replaceAll(u","_s, u"\\n"_s);
    run.selectionOnly = true;
    run.selectionStart = {0, 0};
    run.selectionEnd = {1, 2};
    EXPECT_EQ(searchReplace(limited, regex(u","_s), run, {}), 2);
    EXPECT_EQ(limited.lines(), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e,f"_s}));

    // Backwards, a line break leaves the places above alone.
    Lines back({u"x;y"_s, u"z;w"_s});
    SearchRun backwards = replaceAll(u";"_s, u"\\n"_s);
    backwards.backwards = true;
    EXPECT_EQ(searchReplace(back, regex(u";"_s), backwards, {}), 2);
    EXPECT_EQ(back.lines(), QStringList({u"x"_s, u"y"_s, u"z"_s, u"w"_s}));
    EXPECT_EQ(back.selection, sel(0, 1, 1, 0));
}

TEST(SearchRun, RegexReplacementsUseTheGroups) {
    Lines text({u"10 A=1"_s, u"20 B=22"_s});
    const RegexSearchEngine e = regex(u"^(\\d+) "_s);
    // The replacement "\\1\\t" inserts group 1 and then a tab, so "10 " becomes "10" followed by a
    // tab.
    EXPECT_EQ(searchReplace(text, e, replaceAll(u"^(\\d+) "_s, u"\\1\\t"_s), {}), 2);
    EXPECT_EQ(text.lines(), QStringList({u"10\tA=1"_s, u"20\tB=22"_s}));

    // Every occurrence is one of the line as it was: "^A" finds the first A only, even after it
    // was replaced by nothing.
    Lines anchored({u"AAA"_s});
    // After the first A is removed, the line "AA" again starts with A, but it is not matched,
    // because only the line's original matches count.
    EXPECT_EQ(searchReplace(anchored, regex(u"^A"_s), replaceAll(u"^A"_s, QString()), {}), 1);
    EXPECT_EQ(anchored.lines(), QStringList({u"AA"_s}));
}

// The count stays 3 because the occurrences were found even though every answer was Skip, so
// nothing was replaced.
TEST(SearchRun, ReplacingATextByItselfIsLeftToTheQuestion) {
    // The window's confirmation answers Skip without asking when both texts are equal.
    Lines text(program);
    const SearchRun run = replaceAll(u"PRINT"_s, u"PRINT"_s, true);
    int questions = 0;
    const auto ask = [&](TextPosition) {
        if (run.searchText == run.replaceText)
            return ReplaceAnswer::Skip;
        ++questions;
        return ReplaceAnswer::Replace;
    };
    EXPECT_EQ(searchReplace(text, plain(u"PRINT"_s), run, ask), 3)
        << "found, so never \"not found\"";
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(text.replacements, 0);
}

TEST(SearchRun, PromptWithoutAQuestionReplaces) {
    Lines text(program);
    // With prompt set but an empty question function, every occurrence is replaced without asking.
    EXPECT_EQ(searchReplace(text, plain(u"print"_s), replaceAll(u"print"_s, u"?"_s, true), {}), 3);
}

// Backwards, replacements of another length shift only the text to their right, so every
// occurrence to the left is still reached. The final selection is the leftmost replacement: for
// "aaa" with "a" removed, the selection is empty at 0,0.
TEST(SearchRun, BackwardsReplacementsOfAnotherLengthReachEveryOccurrence) {
    struct Case {
        QString line;
        QString pattern;
        QString with;
        bool prompt; // answering "replace all" at the first question
        int result;
        QString expected;
    };
    const Case cases[] = {
        {u"10 DATA 1, 2, 3, 4, 5, 6, 7, 8"_s, u", "_s, u","_s, true, 7,
         u"10 DATA 1,2,3,4,5,6,7,8"_s},
        {u"10 DATA 1, 2, 3, 4, 5, 6, 7, 8"_s, u", "_s, u","_s, false, 7,
         u"10 DATA 1,2,3,4,5,6,7,8"_s},
        {u"aaa"_s, u"a"_s, QString(), false, 3, QString()},
        {u"aaa"_s, u"a"_s, QString(), true, 3, QString()},
        {u"20 PRINT \"あい\"; \"う\""_s, u"\"; \""_s, QString(), true, 1, u"20 PRINT \"あいう\""_s},
        {u"x,y,z"_s, u","_s, u" , "_s, true, 2, u"x , y , z"_s}, // longer
    };
    for (const Case& c : cases) {
        // Attaches the line and the replacement to every failure in this iteration.
        SCOPED_TRACE(c.line.toStdString() + " / " + c.with.toStdString());
        // One line: the scope's end is on the line where the replacements are made.
        Lines text({c.line});
        SearchRun run = replaceAll(c.pattern, c.with, c.prompt);
        run.backwards = true;
        // A single ReplaceAll answers the first question of a prompted case, and the rest go
        // unasked. Unprompted cases never ask.
        Asker asker{{ReplaceAnswer::ReplaceAll}};
        EXPECT_EQ(searchReplace(text, plain(c.pattern), run, asker.function()), c.result);
        EXPECT_EQ(shownLines(text.lines()), shownLines({c.expected}));
        // The last replacement made is the leftmost: it is selected where it stands.
        const qsizetype first = c.line.indexOf(c.pattern);
        EXPECT_EQ(text.selection, sel(0, first, 0, first + c.with.size()));
    }

    // The scope's end on the line where the replacements are made: the occurrence behind it
    // stays, all those before it go, however far the end moves.
    Lines text({u"a a a a|a"_s});
    SearchRun run = replaceAll(u"a "_s, QString());
    run.backwards = true;
    run.entireScope = false;
    run.caret = run.selectionStart = run.selectionEnd = {0, 6};
    EXPECT_EQ(searchReplace(text, plain(u"a "_s), run, {}), 3);
    EXPECT_EQ(text.lines(), QStringList({u"a|a"_s}));
}

namespace {

// What a run should do, worked out on the text as one string with the occurrences of the
// original lines, each placed by the replacements made before it.
struct Expected {
    QStringList lines;
    int result = 0;
    QList<TextPosition> asked;
    std::optional<std::pair<TextPosition, TextPosition>> selection;
};

// One occurrence in the original lines. Its offset never changes, and replaced tells offsetNow
// whether to shift the others by it.
struct Occurrence {
    TextPosition at;
    qsizetype offset; // into the original text joined by "\n"
    bool replaced = false;
};

// Turns an offset in the joined text into a line and column by counting the newlines before it.
// Example: in "ab\ncd", offset 4 has one newline before it and a line start of 3, so it gives 1,1.
// With no newline, lastIndexOf gives -1, so the line starts at 0.
TextPosition positionIn(const QString& text, qsizetype offset) {
    const QStringView before = QStringView(text).left(offset);
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {int(before.count(u'\n')), offset - lineStart};
}

// Finds every non-overlapping occurrence inside the scope in the original lines, reverses them for
// a backwards run, then applies the answers one occurrence at a time to the joined text. Positions
// come from the original offsets plus the length change of each earlier replacement.
Expected model(const QStringList& lines, const SearchRun& run, std::deque<ReplaceAnswer> answers) {
    const QString pattern = run.searchText;
    // The change in length per replacement; it is negative for a shorter replacement, such as -4
    // for "print" to "?".
    const qsizetype added = run.replaceText.size() - pattern.size();
    // The scope: the selection when there is one and the run keeps to it; otherwise the whole
    // text, or from the caret on, or (backwards) up to the selection's start.
    const TextPosition selectionStart = std::min(run.selectionStart, run.selectionEnd);
    const TextPosition selectionEnd = std::max(run.selectionStart, run.selectionEnd);
    TextPosition from{0, 0};
    TextPosition to{int(lines.size()) - 1, lines.last().size()};
    // An empty selection falls back to the caret or whole-text rules below, even when
    // selectionOnly is set.
    if (run.selectionOnly && selectionStart != selectionEnd) {
        from = selectionStart;
        to = selectionEnd;
    } else if (!run.entireScope && run.backwards) {
        to = selectionStart;
    } else if (!run.entireScope) {
        from = run.caret;
    }

    QList<Occurrence> occurrences;
    qsizetype lineOffset = 0;
    for (int line = 0; line < lines.size(); ++line) {
        // Each search resumes after the previous match, so matches never overlap: "aaa" with "aa"
        // gives one match, at 0.
        for (qsizetype at = lines[line].indexOf(pattern); at >= 0;
             at = lines[line].indexOf(pattern, at + pattern.size())) {
            const TextPosition start{line, at};
            const TextPosition end{line, at + pattern.size()};
            // An occurrence must lie wholly inside the scope; one cut by either end is dropped.
            if (start >= from && end <= to)
                occurrences.append({start, lineOffset + at});
        }
        // The 1 is the joining newline, so the offsets agree with lines.join(u'\n').
        lineOffset += lines[line].size() + 1;
    }
    if (run.backwards)
        std::reverse(occurrences.begin(), occurrences.end());

    QString text = lines.join(u'\n');
    // Shifts an occurrence by the length change of each replaced occurrence that lies before it in
    // the original text. This works in both directions because it compares original offsets.
    // Example: in "PRINT:PRINT" with PRINT replaced by "?", the second PRINT moves from 6 to 2
    // once the first is replaced.
    auto offsetNow = [&](const Occurrence& o) {
        qsizetype offset = o.offset;
        for (const Occurrence& other : occurrences)
            offset += other.replaced && other.offset < o.offset ? added : 0;
        return offset;
    };
    Expected expected;
    bool all = false;
    // A copy of the run's prompt flag, so a ReplaceAll answer can stop the questions for the rest
    // of the loop.
    bool prompt = run.prompt;
    bool cancelled = false;
    // Points into occurrences, which is not resized during the loop, so the pointer stays valid.
    const Occurrence* last = nullptr;
    for (Occurrence& o : occurrences) {
        // Counted before the answer, because searchReplace counts skipped and cancelled
        // occurrences too.
        ++expected.result;
        ReplaceAnswer answer = ReplaceAnswer::Replace;
        if (prompt) {
            const qsizetype at = offsetNow(o);
            expected.asked.append(positionIn(text, at));
            // Selected when asked, as the prompting test checks. If no replacement follows, this
            // selection remains.
            expected.selection = {positionIn(text, at), positionIn(text, at + pattern.size())};
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
        }
        if (answer == ReplaceAnswer::Cancel) {
            cancelled = true;
            break;
        }
        if (answer == ReplaceAnswer::Skip)
            continue;
        if (answer == ReplaceAnswer::ReplaceAll) {
            all = true;
            prompt = false;
        }
        text.replace(offsetNow(o), pattern.size(), run.replaceText);
        o.replaced = true;
        last = &o;
        // Skip has already continued, so only a plain Replace without replaceAll ends the run
        // here.
        if (!all && !run.replaceAll)
            break;
    }
    // A cancelled run keeps the selection of the occurrence it stopped at, as in the "replace,
    // then cancel" case.
    if (last && !cancelled) {
        const qsizetype at = offsetNow(*last);
        expected.selection = {positionIn(text, at), positionIn(text, at + run.replaceText.size())};
    }
    // Splitting on the newline matches how Lines turns a replacement's newline into a line break.
    expected.lines = text.split(u'\n');
    return expected;
}

} // namespace

TEST(SearchRun, RandomReplacementsAgreeWithTheModel) {
    // The fixed seed makes every run of the test see the same 4000 cases.
    std::mt19937 random(17);
    // Returns a value from 0 to below minus 1.
    auto pick = [&](int below) {
        return int(std::uniform_int_distribution<int>(0, below - 1)(random));
    };
    // Between 0 and longest letters; the comma, the space and the wide character give matches next
    // to separators and non-ASCII text.
    auto word = [&](int longest, const QString& letters) {
        QString text;
        for (int n = pick(longest + 1); n > 0; --n)
            text += letters[pick(int(letters.size()))];
        return text;
    };
    const QString letters = u"a,b あ"_s;
    auto position = [&](const QStringList& lines) {
        const int line = pick(int(lines.size()));
        // The column may be one past the last character, a position at the line's end.
        return TextPosition{line, pick(int(lines[line].size()) + 1)};
    };
    for (int round = 0; round < 4000; ++round) {
        QStringList lines;
        for (int n = 1 + pick(4); n > 0; --n)
            lines << word(9, letters);
        SearchRun run;
        do
            run.searchText = word(3, letters);
        while (run.searchText.isEmpty());
        // The replacement may hold a newline, which splits lines in both the model and Lines.
        run.replaceText = word(4, letters + u"\n"_s);
        run.replace = true;
        run.replaceAll = pick(4) != 0;
        run.prompt = pick(2) != 0;
        run.backwards = pick(2) != 0;
        run.entireScope = pick(2) != 0;
        run.selectionOnly = pick(2) != 0;
        run.selectionStart = position(lines);
        // One time in three the selection is empty, which exercises the caret rules even when
        // selectionOnly is set.
        run.selectionEnd = pick(3) == 0 ? run.selectionStart : position(lines);
        run.caret = run.selectionEnd;
        std::deque<ReplaceAnswer> answers;
        for (int n = pick(6); n > 0; --n)
            answers.push_back(ReplaceAnswer(pick(4)));

        const Expected expected = model(lines, run, answers);
        Lines text(lines);
        Asker asker{answers};
        const int result =
            searchReplace(text, plain(run.searchText, {true, false}), run, asker.function());

        // Describes the failing run's first line, line count, texts and flags.
        const auto shown = [&] {
            return "lines " + shownLines(lines).front() + "... (" + std::to_string(lines.size()) +
                   ") \"" + run.searchText.toStdString() + "\" -> \"" +
                   run.replaceText.toStdString() + "\"" + (run.backwards ? " backwards" : "") +
                   (run.replaceAll ? " all" : "") + (run.prompt ? " prompt" : "") +
                   (run.entireScope ? " entire" : "") + (run.selectionOnly ? " selection" : "");
        };
        // ASSERT stops at the first mismatch, so one failing round does not flood the output with
        // its successors.
        ASSERT_EQ(shownLines(text.lines()), shownLines(expected.lines)) << shown();
        ASSERT_EQ(result, expected.result) << shown();
        ASSERT_EQ(asker.asked, expected.asked) << shown();
        ASSERT_EQ(text.selection, expected.selection) << shown();
    }
}
