// The console's keys and mouse: moving the caret, selecting, copying and typing, as in any text
// box.
#include <ui/consoleview.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Letters, digits, the underscore and combining marks count as word characters; counting marks
// keeps an accent with the letter it sits on when word ends are looked for.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c.isMark();
}

} // namespace

// Steps left over any non-word characters, then over the word before them. In "ab cd" from column
// 5 the result is 3; from column 3 it skips the blank to 2 and then reaches 0, so from a word's
// start it goes to the previous word's start.
ConsolePlace ConsoleView::wordStart(ConsolePlace place) const {
    const QStringView text = lines_.text(place.line);
    qsizetype column = place.column;
    while (column > 0 && !isWordCharacter(text[column - 1]))
        --column;
    while (column > 0 && isWordCharacter(text[column - 1]))
        --column;
    return {place.line, column};
}

// The mirror of wordStart. In "ab cd" from column 2 it skips the blank to 3 and then the word to
// 5.
ConsolePlace ConsoleView::wordEnd(ConsolePlace place) const {
    const QStringView text = lines_.text(place.line);
    qsizetype column = place.column;
    while (column < text.size() && !isWordCharacter(text[column]))
        ++column;
    while (column < text.size() && isWordCharacter(text[column]))
        ++column;
    return {place.line, column};
}

// Returns false for any key it does not move by, so keyPressEvent can offer the key to
// handleEditKey. Shift keeps the anchor where it is, and Ctrl moves by words or to the ends of the
// whole text.
bool ConsoleView::handleMoveKey(QKeyEvent* event) {
    const bool keep = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool word = event->modifiers().testFlag(Qt::ControlModifier);
    const qsizetype lastLine = lines_.size() - 1;
    const qsizetype length = lines_.text(caret_.line).size();
    ConsolePlace to = caret_;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left without Shift or Ctrl collapses a selection to its earlier end instead of moving
        // past it.
        if (!keep && hasSelection() && !word) {
            to = std::min(caret_, anchor_);
        } else if (word) {
            // At a line's start wordStart would stay at column 0, so Ctrl+Left goes to the end of
            // the line above instead.
            to = caret_.column == 0 && caret_.line > 0
                     ? ConsolePlace{caret_.line - 1, lines_.text(caret_.line - 1).size()}
                     : wordStart(caret_);
        } else if (caret_.column > 0) {
            // When the unit before the caret is the low half of a surrogate pair, the caret steps
            // over both halves so it never stops between them.
            to.column -=
                caret_.column >= 2 && lines_.text(caret_.line)[caret_.column - 1].isLowSurrogate()
                    ? 2
                    : 1;
        } else if (caret_.line > 0) {
            to = {caret_.line - 1, lines_.text(caret_.line - 1).size()};
        }
        break;
    case Qt::Key_Right:
        if (!keep && hasSelection() && !word) {
            to = std::max(caret_, anchor_);
        } else if (word) {
            to = caret_.column == length && caret_.line < lastLine
                     ? ConsolePlace{caret_.line + 1, 0}
                     : wordEnd(caret_);
        } else if (caret_.column < length) {
            // A high surrogate under the caret means a two-unit character, so the caret steps over
            // both units.
            to.column += lines_.text(caret_.line)[caret_.column].isHighSurrogate() ? 2 : 1;
        } else if (caret_.line < lastLine) {
            to = {caret_.line + 1, 0};
        }
        break;
    case Qt::Key_Up:
        // Up and Down change only the line and leave the column value as it was.
        to.line = std::max<qsizetype>(0, caret_.line - 1);
        break;
    case Qt::Key_Down:
        to.line = std::min(lastLine, caret_.line + 1);
        break;
    case Qt::Key_PageUp:
        // The caret and the view move by the same number of lines, so the caret keeps its place on
        // the screen.
        to.line = std::max<qsizetype>(0, caret_.line - visibleLines());
        setTop(topLine() - visibleLines());
        break;
    case Qt::Key_PageDown:
        to.line = std::min(lastLine, caret_.line + visibleLines());
        setTop(topLine() + visibleLines());
        break;
    case Qt::Key_Home:
        to = word ? ConsolePlace{0, 0} : ConsolePlace{caret_.line, 0};
        break;
    case Qt::Key_End:
        to = word ? ConsolePlace{lastLine, lines_.text(lastLine).size()}
                  : ConsolePlace{caret_.line, length};
        break;
    default:
        return false;
    }
    setCaret(to, keep);
    return true;
}

// Keeps the text before the selection's start and the text after its end as one line, removes the
// lines in between, and leaves caret and anchor at the start. With lines "abc" and "def" and a
// selection from (0,1) to (1,2), the line becomes "af" and one line is removed.
void ConsoleView::removeSelection() {
    if (!hasSelection())
        return;
    const ConsolePlace from = std::min(caret_, anchor_);
    const ConsolePlace to = std::max(caret_, anchor_);
    const QString joined = lines_.text(from.line).first(from.column).toString() +
                           lines_.text(to.line).sliced(to.column).toString();
    if (to.line > from.line)
        lines_.remove(from.line + 1, to.line - from.line);
    lines_.setText(from.line, joined);
    caret_ = anchor_ = from;
    updateScrollBars();
}

void ConsoleView::insertPlainText(const QString& text) {
    removeSelection();
    const QStringList parts = text.split(u'\n');
    const QString line = lineAt(caret_.line);
    const QString before = line.left(caret_.column);
    const QString after = line.mid(caret_.column);
    if (parts.size() == 1) {
        lines_.setText(caret_.line, before + parts[0] + after);
        caret_.column += parts[0].size();
    } else {
        lines_.setText(caret_.line, before + parts[0]);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString added = i == parts.size() - 1 ? parts[i] + after : parts[i];
            lines_.insert(caret_.line + i, added, ConsoleLines::kNoTime);
        }
        caret_ = {caret_.line + parts.size() - 1, parts.last().size()};
    }
    // The anchor joins the caret, so nothing is selected after typing.
    anchor_ = caret_;
    updateScrollBars();
    restartBlink();
    ensureCaretVisible();
    showChange();
    Q_EMIT caretMoved();
}

void ConsoleView::copySelection() const {
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

bool ConsoleView::handleEditKey(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelection();
        return true;
    }
    if (event == QKeySequence::SelectAll) {
        anchor_ = {0, 0};
        // The anchor goes to the start, and the caret goes to the end while keeping that anchor.
        setCaret({lines_.size() - 1, lines_.text(lines_.size() - 1).size()}, true);
        return true;
    }
    if (event == QKeySequence::Cut) {
        copySelection();
        // Inserting nothing removes the selection; with no selection, nothing is copied and the
        // text stays as it was.
        insertPlainText(QString());
        return true;
    }
    if (event == QKeySequence::Paste) {
        // CR is removed, so CR LF from the clipboard becomes a single line break.
        insertPlainText(QGuiApplication::clipboard()->text().remove(u'\r'));
        return true;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (!hasSelection()) {
            const bool back = event->key() == Qt::Key_Backspace;
            // With no selection, a Shift+Left or Shift+Right built here selects one character: a
            // surrogate pair, or the line break at a line's end. The empty insertion then removes
            // it. At the very start or end of the text nothing gets selected, so nothing is
            // removed.
            QKeyEvent step(QEvent::KeyPress, back ? Qt::Key_Left : Qt::Key_Right,
                           Qt::ShiftModifier);
            handleMoveKey(&step);
        }
        insertPlainText(QString());
        return true;
    }
    const QString text = event->text();
    // Keys held with Ctrl, Alt or Meta are commands, not typing. Only printable text or a tab is
    // inserted.
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!text.isEmpty() && !command && (text[0].isPrint() || text[0] == u'\t')) {
        insertPlainText(text);
        return true;
    }
    return false;
}

void ConsoleView::keyPressEvent(QKeyEvent* event) {
    if (handleMoveKey(event) || handleEditKey(event)) {
        event->accept();
        return;
    }
    // Keys neither handler takes go to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
}

void ConsoleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    // Shift+click extends the selection from the existing anchor.
    setCaret(placeAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void ConsoleView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    dragAt_ = event->position().toPoint();
    setCaret(placeAt(dragAt_), true);
    // Dragged past the top or the bottom: the text scrolls on while the mouse stays there.
    if (dragAt_.y() < 0 || dragAt_.y() > viewport()->height()) {
        // The timer starts only once while the pointer stays outside, and it stops as soon as the
        // pointer comes back within the viewport's height.
        if (!dragScroll_.isActive())
            dragScroll_.start(50, this);
    } else {
        dragScroll_.stop();
    }
}

void ConsoleView::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    dragScroll_.stop();
    // A middle click inserts the primary selection at the clicked place. Any other release copies
    // the selection to the primary selection where the platform has one.
    if (event->button() == Qt::MiddleButton) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!text.isEmpty()) {
            setCaret(placeAt(event->position().toPoint()));
            insertPlainText(QString(text).remove(u'\r'));
        }
        return;
    }
    if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void ConsoleView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const ConsolePlace at = placeAt(event->position().toPoint());
    const QStringView text = lines_.text(at.line);
    ConsolePlace from = at, to = at;
    if (at.column < text.size() && isWordCharacter(text[at.column])) {
        // Starting one column past the clicked character keeps wordStart from jumping to the
        // previous word. In "ab cd", a click on 'c' (column 3) gives wordStart from 4, which is 3,
        // and wordEnd gives 5. Starting from 3 would give 0.
        from = wordStart({at.line, at.column + 1});
        to = wordEnd(at);
    }
    anchor_ = from;
    setCaret(to, true);
    // Emitted on every left double click, even when no word was selected.
    Q_EMIT lineDoubleClicked(at.line);
}
