/*
 * Numbers the console's lines with the lines spilled to the session file first, then the view's
 * blocks. Each line number at or past the spill count is shifted down by that count to reach the
 * view, and hits in the file are recorded instead of selected.
 */
#include <ui/consolesearchtarget.h>

#include <ui/consolespill.h>
#include <ui/consoletext.h>
#include <ui/consoleview.h>

ConsoleSearchTarget::ConsoleSearchTarget(ConsoleView& view, const ConsoleText& text,
                                         std::optional<SpilledHit> last)
    : view_(view)
    , text_(text)
    , last_(last) {}

// Read on every call, so the count follows the spill as it grows.
int ConsoleSearchTarget::spilled() const {
    return int(text_.spill().lineCount());
}

int ConsoleSearchTarget::lineCount() const {
    return spilled() + view_.blockCount();
}

QString ConsoleSearchTarget::lineText(int line) const {
    if (line < spilled())
        return text_.spill().line(line).text;
    return view_.lineText(line - spilled());
}

void ConsoleSearchTarget::select(TextPosition from, TextPosition to) {
    // A hit that starts in the file cannot be selected in the view, so it is stored for
    // foundBefore() and the view's selection stays as it was.
    if (from.line < spilled()) {
        foundBefore_ = SpilledHit{from, to};
        return;
    }
    foundBefore_.reset();
    view_.select({from.line - spilled(), from.column}, {to.line - spilled(), to.column});
}

TextPosition ConsoleSearchTarget::caret() const {
    // After a hit in the file, the search resumes from that hit's end rather than from the view's
    // caret.
    if (last_)
        return last_->to;
    return {int(view_.caret().line) + spilled(), view_.caret().column};
}

TextPosition ConsoleSearchTarget::selectionStart() const {
    if (last_)
        return last_->from;
    // Caret and anchor are compared as places, so the earlier one starts the selection whichever
    // end the user dragged from.
    const ConsolePlace place = std::min(view_.caret(), view_.anchor());
    return {int(place.line) + spilled(), place.column};
}

TextPosition ConsoleSearchTarget::selectionEnd() const {
    if (last_)
        return last_->to;
    const ConsolePlace place = std::max(view_.caret(), view_.anchor());
    return {int(place.line) + spilled(), place.column};
}
