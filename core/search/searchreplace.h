#pragma once

#include <core/search/replaceanswer.h>
#include <core/search/searchengine.h>
#include <core/text/textposition.h>

#include <QString>

#include <functional>

// The editor's search and replace: one run over the editor's text, as the editor
// component's own search does it, written against an abstract text so it runs without widgets.

// The text a run works on: the editor, or a list of lines in a test.
class SearchTarget {
public:
    virtual ~SearchTarget();

    virtual int lineCount() const = 0;
    // The text of line (0-based), without its line break.
    virtual QString lineText(int line) const = 0;
    // Replaces length units from column of line by text, which may hold line breaks.
    virtual void replace(int line, qsizetype column, qsizetype length, const QString& text) = 0;
    // Selects the text from `from` to `to` and scrolls it into view; the caret goes to `to`.
    // The run always passes from <= to.
    virtual void select(TextPosition from, TextPosition to) = 0;

protected:
    SearchTarget() = default;
    SearchTarget(const SearchTarget&) = default;
    SearchTarget& operator=(const SearchTarget&) = default;
};

// The options of one run, as the window's search builds them.
struct SearchRun {
    QString searchText;  // the engine's pattern; an empty text finds nothing
    QString replaceText; // as entered; the engine turns it into each occurrence's replacement
    bool replace = false;
    bool replaceAll = false;
    bool prompt = false;
    bool backwards = false;
    bool entireScope = false;   // from the scope's start (end when backwards), not the caret
    bool selectionOnly = false; // the scope is the selection, when something is selected
    TextPosition caret;
    TextPosition selectionStart; // both equal to the caret when nothing is selected
    TextPosition selectionEnd;
};

// Runs a search or a replacement over target with engine, which the caller has given the pattern
// run.searchText and the options of the search (match case, whole word) beforehand.
//
// The scope is the whole text, or the selection when selectionOnly is set and the selection is
// not empty. Occurrences count only when they lie wholly inside the scope; they never span lines.
//
// Where the run starts:
//   - entireScope: at the scope's start, or at its end when backwards;
//   - otherwise, forwards at the caret, backwards at the selection's start (the caret when
//     nothing is selected), so that a backward search after a forward one does not find the
//     occurrence it has just selected again. The run never wraps around.
//   - in a selection (selectionOnly with a selection) the whole selection is searched from its
//     start (end when backwards) whatever entireScope says: the caret sits at one end of the
//     selection, so a search from it would find nothing inside.
//
// Searching (replace and replaceAll both off): selects the first occurrence in the direction of
// the search and returns 1, or returns 0 and leaves the selection alone when there is none.
//
// Replacing (replace or replaceAll on): takes the occurrences in the direction of the search.
// When prompting (and ask is set), each occurrence is selected and ask is called with the
// position of its first character:
//   Replace    - replace it; without replaceAll the run ends there, with it the run goes on;
//   Skip       - leave it and go on to the next occurrence (with or without replaceAll);
//   ReplaceAll - replace it and every later occurrence in the scope without asking;
//   Cancel     - stop at once; the replacements already made stay, and this occurrence stays
//                selected.
// Without prompting each occurrence is replaced, the first only unless replaceAll is on. The
// replacement is engine.replacementFor the occurrence, computed on the line as it was when its
// occurrences were found, so later occurrences in a line are those of the original line and a
// replacement's own text is never searched again, even when it holds the pattern. When the run
// ends, unless by Cancel, the last replacement made (if any) is selected; without prompting that
// is the only selection a replacing run makes.
//
// Positions stay right when a replacement is longer or shorter than the occurrence, or holds line
// breaks: the rest of the line moves with the replacement's end. The scope's end moves with the
// text it stands behind: a replacement on the scope's last line shifts the end by the change in
// length (and lines), a replacement with line breaks above it shifts it down. So a selection
// limit always covers the same original text, and the text a replacement adds is inside it.
//
// Returns the number of occurrences found (search: 0 or 1; replacing: every occurrence reached,
// replaced, skipped or the one Cancel stopped at), so a run reads as "not found" only when there
// was nothing to find.
int searchReplace(SearchTarget& target, const SearchEngine& engine, const SearchRun& run,
                  const std::function<ReplaceAnswer(TextPosition)>& ask);

// What the status bar says after a replacing run: how many occurrences it replaced.
QString replacementsText(int replaced);
