#pragma once

#include <core/search/searchreplace.h>

#include <optional>

class ConsoleText;
class ConsoleView;

// A line found in the session file: where the text found begins and ends.
struct SpilledHit {
    TextPosition from;
    TextPosition to;
};

// A search run's view of the console: every line of the session, those in the session file first,
// then those the box holds. A line found in the box is selected and scrolled into view; one found
// in the file cannot be shown, so it is kept as found (foundBefore()) for the caller to tell, and
// the next search goes on from there. The console is the module's record, so nothing is ever
// replaced in it.
class ConsoleSearchTarget final : public SearchTarget {
public:
    // last: what a search found in the file last, when the caret has not moved since.
    ConsoleSearchTarget(ConsoleView& view, const ConsoleText& text,
                        std::optional<SpilledHit> last = {});

    int lineCount() const override;
    QString lineText(int line) const override;
    void replace(int, qsizetype, qsizetype, const QString&) override {}
    void select(TextPosition from, TextPosition to) override;

    // Where the search starts, as a search run takes it.
    TextPosition caret() const;
    TextPosition selectionStart() const;
    TextPosition selectionEnd() const;

    // The line found lies in the session file, before the lines shown.
    std::optional<SpilledHit> foundBefore() const { return foundBefore_; }

private:
    int spilled() const;

    ConsoleView& view_;
    const ConsoleText& text_;
    std::optional<SpilledHit> last_;
    std::optional<SpilledHit> foundBefore_;
};
