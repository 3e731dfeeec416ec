/*
 * Implements a scroll-area text box that draws lines held in a ConsoleLines, painting only the
 * rows inside the exposed rectangle. The first shown line, top_, is the exact scroll state; the
 * vertical bar is brought to it at most every 250 ms through syncScrollBar, and syncingBar_ keeps
 * the bar's own change from feeding back into top_. Caret and anchor are line and column places,
 * which the feed operations (appendLines, insertLines, removeLines, dropOldest) shift or reset as
 * lines move. An optional child widget left of the viewport paints each line's arrival time by
 * calling back into paintTimes.
 */
#include <ui/consoleview.h>

#include <core/console/arrivalstamp.h>
#include <ui/colourvalues.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room between the box's edge and the text, as a text box leaves it.
constexpr int kTextMargin = 4;

} // namespace

// A child widget in the viewport margin that hands its painting to the view; it is opaque because
// paintTimes fills its whole exposed area.
class ConsoleView::TimesMargin final : public QWidget {
public:
    explicit TimesMargin(ConsoleView& view)
        : QWidget(&view)
        , view_(view) {
        setObjectName(u"ConsoleTimesMargin"_s);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override { view_.paintTimes(event); }

private:
    ConsoleView& view_;
};

ConsoleView::ConsoleView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , margin_(new TimesMargin(*this)) {
    // Hidden until times are shown; placeMargin gives it its size and visibility.
    margin_->hide();
    // Starts with the one empty line the view always holds.
    lines_.append(QStringView(), ConsoleLines::kNoTime);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The bar's values are line indices, so one step is one line.
    verticalScrollBar()->setSingleStep(1);
    // The horizontal bar is never used; sideways shifts come only from xOffset_ following the
    // caret.
    horizontalScrollBar()->setRange(0, 0);
    updateScrollBars();
}

ConsoleView::~ConsoleView() = default;

int ConsoleView::lineHeight() const {
    // At least 1, so dividing by the line height never divides by zero.
    return std::max(1, fontMetrics().height());
}

int ConsoleView::visibleLines() const {
    // Whole rows that fit below the top margin, at least 1; e.g. a 404-pixel viewport with
    // 20-pixel lines gives 20.
    return std::max(1, (viewport()->height() - kTextMargin) / lineHeight());
}

qsizetype ConsoleView::topLine() const {
    return top_;
}

qsizetype ConsoleView::mostTop() const {
    // The highest top that still fills the box; e.g. 50 lines with 20 visible gives 30, and fewer
    // lines than rows gives 0.
    return std::max<qsizetype>(0, lines_.size() - visibleLines());
}

void ConsoleView::setTop(qsizetype top) {
    // Repaints only on a real change, but still updates the bar so that a sync runs or gets
    // scheduled.
    top = std::clamp<qsizetype>(top, 0, mostTop());
    if (top != top_) {
        top_ = top;
        showChange();
    }
    updateScrollBars();
}

double ConsoleView::textLeft() const {
    return kTextMargin - xOffset_;
}

double ConsoleView::columnX(qsizetype line, qsizetype column) const {
    const QStringView text = lines_.text(line);
    // The width of the line's first column characters in fractional metrics, with the column
    // clamped into the line.
    return textLeft() + QFontMetricsF(font()).horizontalAdvance(
                            text.first(std::clamp<qsizetype>(column, 0, text.size())).toString());
}

ConsolePlace ConsoleView::placeAt(const QPoint& point) const {
    // Takes the row under y and clamps it to the held lines, so points above or below the text
    // land on the first or last line.
    const qsizetype line = std::clamp<qsizetype>(
        topLine() + std::floor(double(point.y() - kTextMargin) / lineHeight()), 0,
        lines_.size() - 1);
    const QString text = lineAt(line);
    const QFontMetricsF metrics(font());
    const double x = point.x() - textLeft();
    // Nearest boundary between characters.
    qsizetype column = 0;
    double previous = 0;
    // Boundary i is taken while x lies past the midpoint of the character before it; e.g.
    // characters ending at 8 and 16 px with x at 13 give column 2, since 13 is past 12.
    for (qsizetype i = 1; i <= text.size(); ++i) {
        // A boundary never falls inside a surrogate pair, so the position before a low half is
        // skipped.
        if (i < text.size() && text[i].isLowSurrogate())
            continue;
        const double here = metrics.horizontalAdvance(text.left(i));
        if (x < (previous + here) / 2)
            break;
        column = i;
        previous = here;
    }
    return {line, column};
}

// The scroll bar follows the text a few times a second, not with every frame: it is drawn by the
// style, which costs more than the lines, and while a module streams its thumb would move by less
// than a pixel each time. The text's own place (top_) is always exact.
void ConsoleView::updateScrollBars() {
    constexpr int kBarMs = 250;
    // top_ is pulled back first when the text or box has shrunk, so the bar never gets an
    // out-of-range value.
    if (top_ > mostTop()) {
        top_ = mostTop();
        showChange();
    }
    // Syncs at once when the last sync was 250 ms ago or more; otherwise a single timer covers the
    // rest, e.g. 90 ms after a sync it fires in 160 ms, and calls made meanwhile fold into it.
    if (!barClock_.isValid() || barClock_.elapsed() >= kBarMs) {
        syncScrollBar();
    } else if (!barSync_.isActive()) {
        barSync_.start(int(kBarMs - barClock_.elapsed()), this);
    }
}

void ConsoleView::syncScrollBar() {
    // Stopping the pending timer and restarting the clock opens a new 250 ms window.
    barSync_.stop();
    barClock_.start();
    QScrollBar* bar = verticalScrollBar();
    const int page = visibleLines();
    const int most = int(mostTop());
    // Makes scrollContentsBy ignore the value changes made here, which already match top_.
    syncingBar_ = true;
    if (bar->maximum() != most || bar->minimum() != 0)
        bar->setRange(0, most);
    if (bar->pageStep() != page)
        bar->setPageStep(page);
    if (bar->value() != int(top_))
        bar->setValue(int(top_));
    syncingBar_ = false;
}

void ConsoleView::showChange() {
    viewport()->update();
    // The margin's rows follow top_, so it is repainted too while it shows.
    if (timesShown_)
        margin_->update();
}

void ConsoleView::scrollToEnd() {
    setTop(mostTop());
}

void ConsoleView::ensureCaretVisible() {
    const qsizetype page = visibleLines();
    if (caret_.line < top_)
        setTop(caret_.line);
    else if (caret_.line >= top_ + page)
        setTop(caret_.line - page + 1);
    // Sideways the caret is kept inside the box with a little room.
    const double x = columnX(caret_.line, caret_.column) + xOffset_;
    const double width = viewport()->width() - 2 * kTextMargin;
    const double before = xOffset_;
    // x is measured from the unshifted text start. Leaving the box shifts the text by an extra
    // quarter of the width, e.g. width 400 and x 500 give offset 200, so a caret moving steadily
    // doesn't shift the text on each character.
    if (x - kTextMargin < xOffset_)
        xOffset_ = std::max(0.0, x - kTextMargin - width / 4);
    else if (x > xOffset_ + width)
        xOffset_ = x - width + width / 4;
    if (xOffset_ != before)
        showChange();
}

// The user moved the scroll bar (or the wheel moved it).
void ConsoleView::scrollContentsBy(int, int) {
    if (syncingBar_)
        return;
    // The bar's value is a line index, clamped in case its range lags behind the text.
    top_ = std::clamp<qsizetype>(verticalScrollBar()->value(), 0, mostTop());
    showChange();
}

void ConsoleView::wheelEvent(QWheelEvent* event) {
    // The wheel moves the bar from where the text is, not where the bar last was told.
    syncScrollBar();
    QAbstractScrollArea::wheelEvent(event);
}

void ConsoleView::restartBlink() {
    caretShown_ = true;
    // Blinks at half the platform flash period, or every 500 ms when that half is not positive;
    // only while focused.
    if (hasFocus())
        blink_.start(QApplication::cursorFlashTime() / 2 > 0 ? QApplication::cursorFlashTime() / 2
                                                             : 500,
                     this);
}

void ConsoleView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Repaints only the caret's 3-pixel strip, and only when its row is on screen, one extra
        // row allowing for a partly shown last row.
        const qsizetype row = caret_.line - topLine();
        if (row >= 0 && row < visibleLines() + 1) {
            const int x = int(columnX(caret_.line, caret_.column));
            viewport()->update(x - 1, kTextMargin + int(row) * lineHeight(), 3, lineHeight());
        }
        return;
    }
    if (event->timerId() == barSync_.timerId()) {
        syncScrollBar();
        return;
    }
    if (event->timerId() == dragScroll_.timerId()) {
        // The timer stops itself once dragging has ended.
        if (!dragging_) {
            dragScroll_.stop();
            return;
        }
        // While the drag point is above or below the viewport, each tick scrolls one line and
        // extends the selection to that point.
        if (dragAt_.y() < 0)
            setTop(top_ - 1);
        else if (dragAt_.y() > viewport()->height())
            setTop(top_ + 1);
        setCaret(placeAt(dragAt_), true);
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void ConsoleView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void ConsoleView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
}

// The text box's own keys (copying, typing) come before any shortcut of the window, as in any
// text box.
bool ConsoleView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations are left to the window's shortcuts; copy, cut, paste,
        // select-all and printable typing are claimed by accepting the override, so keyPressEvent
        // gets them.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (key == QKeySequence::Copy || key == QKeySequence::Cut || key == QKeySequence::Paste ||
            key == QKeySequence::SelectAll ||
            (!command && !key->text().isEmpty() && key->text()[0].isPrint())) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ConsoleView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const QRect area = event->rect();
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setFont(font());
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    const qsizetype top = topLine();
    const qsizetype first = top + std::max(0, (area.top() - kTextMargin) / height);
    const qsizetype last =
        std::min(lines_.size() - 1, top + (area.bottom() - kTextMargin) / height + 1);
    // Orders the selection ends by line, then column, through ConsolePlace's comparison.
    const ConsolePlace from = std::min(caret_, anchor_);
    const ConsolePlace to = std::max(caret_, anchor_);
    const QColor text = colours.color(QPalette::Text);
    for (qsizetype line = first; line <= last; ++line) {
        const int y = kTextMargin + int(line - top) * height;
        if (hasSelection() && line >= from.line && line <= to.line) {
            const double left = line == from.line ? columnX(line, from.column) : textLeft();
            // Lines selected through their end get half an average character past it, so a
            // selected line break shows even on an empty line.
            double right = line == to.line ? columnX(line, to.column)
                                           : columnX(line, lines_.text(line).size()) +
                                                 fontMetrics().averageCharWidth() / 2.0;
            painter.fillRect(QRectF(left, y, right - left, height),
                             colours.color(QPalette::Highlight));
        }
        const QStringView line16 = lines_.text(line);
        if (line16.isEmpty())
            continue;
        painter.setPen(text);
        painter.drawText(QPointF(textLeft(), y + ascent), line16.toString());
        if (hasSelection() && line >= from.line && line <= to.line) {
            // The selected characters again, in the selection's own colour.
            const double left = line == from.line ? columnX(line, from.column) : textLeft();
            const double right =
                line == to.line ? columnX(line, to.column) : columnX(line, line16.size());
            painter.save();
            // The second pass is clipped to the selected span, so only those characters take the
            // highlighted text colour.
            painter.setClipRect(QRectF(left, y, right - left, height));
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(QPointF(textLeft(), y + ascent), line16.toString());
            painter.restore();
        }
    }
    // The 1-pixel caret is drawn only in the shown blink phase, with focus, and when its line is
    // among those painted.
    if (caretShown_ && hasFocus() && caret_.line >= first && caret_.line <= last) {
        const double x = columnX(caret_.line, caret_.column);
        painter.fillRect(QRectF(x, kTextMargin + double(caret_.line - top) * height, 1, height),
                         text);
    }
}

int ConsoleView::timesWidth() const {
    // Wide enough for a stamp in the current font plus 10 px, 5 of which stay right of the text in
    // paintTimes.
    return fontMetrics().horizontalAdvance(u"00:00:00.000"_s) + 10;
}

void ConsoleView::setArrivalTimesShown(bool shown) {
    if (shown == timesShown_)
        return;
    timesShown_ = shown;
    placeMargin();
}

void ConsoleView::placeMargin() {
    const int width = timesShown_ ? timesWidth() : 0;
    // Insets the viewport by the margin's width and puts the margin in that strip of the contents
    // rectangle; a width of 0 hides it.
    setViewportMargins(width, 0, 0, 0);
    const QRect contents = contentsRect();
    margin_->setGeometry(contents.left(), contents.top(), width, contents.height());
    margin_->setVisible(timesShown_);
    margin_->update();
}

void ConsoleView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Read before the sync, so a view that followed the end keeps following it after a resize.
    const bool atEnd = top_ >= mostTop();
    syncScrollBar();
    if (atEnd)
        scrollToEnd();
    placeMargin();
}

void ConsoleView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height, so the visible line count and the margin width change
    // with it.
    if (event->type() == QEvent::FontChange) {
        syncScrollBar();
        placeMargin();
    }
}

void ConsoleView::paintTimes(QPaintEvent* event) {
    QPainter painter(margin_);
    const QColor base = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    // The background and the ink are blends of the box's base and text colours.
    painter.fillRect(event->rect(), mixedColour(base, ink, 0.12));
    painter.setPen(mixedColour(base, ink, 0.6));
    painter.setFont(font());
    const int height = lineHeight();
    const qsizetype top = topLine();
    // One row past the visible count is drawn, for a partly shown last row.
    const qsizetype last = std::min(lines_.size() - 1, top + visibleLines());
    for (qsizetype line = top; line <= last; ++line) {
        const qint64 when = lines_.time(line);
        // Untimed lines, such as the fresh line, leave their row blank.
        if (when == ConsoleLines::kNoTime)
            continue;
        const int y = kTextMargin + int(line - top) * height;
        // Rows outside the exposed rectangle are skipped.
        if (y > event->rect().bottom() || y + height < event->rect().top())
            continue;
        painter.drawText(QRectF(0, y, margin_->width() - 5, height),
                         Qt::AlignRight | Qt::AlignVCenter, arrivalStampText(timeOfDay(when)));
    }
}

QString ConsoleView::toPlainText() const {
    QString text;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        // Line feeds go between lines only, matching the offsets caretPosition counts.
        if (i > 0)
            text += u'\n';
        text += lines_.text(i);
    }
    return text;
}

void ConsoleView::setPlainText(const QString& text) {
    lines_.clear();
    // Empty parts are kept, so an empty text still gives one empty line and the view keeps at
    // least one line.
    for (const QStringView line : QStringView(text).split(u'\n'))
        lines_.append(line, ConsoleLines::kNoTime);
    // Caret, selection, sideways offset and scroll are all reset, since the old places may not
    // exist in the new text.
    caret_ = anchor_ = {};
    xOffset_ = 0;
    top_ = 0;
    syncScrollBar();
    showChange();
}

void ConsoleView::clear() {
    setPlainText(QString());
}

void ConsoleView::setCaret(ConsolePlace place, bool keepAnchor) {
    // With keepAnchor the selection grows to the caret; without it the selection collapses onto
    // the caret.
    caret_ = clamped(place);
    if (!keepAnchor)
        anchor_ = caret_;
    restartBlink();
    ensureCaretVisible();
    showChange();
    Q_EMIT caretMoved();
}

ConsolePlace ConsoleView::clamped(ConsolePlace place) const {
    // Clamps the line to the held lines, then the column to that line's length; e.g. {9, 40} in 5
    // lines whose last has 12 characters gives {4, 12}.
    place.line = std::clamp<qsizetype>(place.line, 0, lines_.size() - 1);
    place.column = std::clamp<qsizetype>(place.column, 0, lines_.text(place.line).size());
    return place;
}

void ConsoleView::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode) {
    const bool keep = mode == QTextCursor::KeepAnchor;
    // Only Start and End move the caret; any other operation does nothing.
    if (operation == QTextCursor::Start)
        setCaret({0, 0}, keep);
    else if (operation == QTextCursor::End)
        setCaret({lines_.size() - 1, lines_.text(lines_.size() - 1).size()}, keep);
}

qsizetype ConsoleView::caretPosition() const {
    qsizetype offset = caret_.column;
    // Each earlier line adds its length plus a line feed; e.g. lines of 3 and 5 characters and the
    // caret at {2, 1} give 3+1+5+1+1 = 11.
    for (qsizetype i = 0; i < caret_.line; ++i)
        offset += lines_.text(i).size() + 1;
    return offset;
}

QString ConsoleView::selectedText() const {
    const ConsolePlace from = std::min(caret_, anchor_);
    const ConsolePlace to = std::max(caret_, anchor_);
    if (from.line == to.line)
        return lines_.text(from.line).sliced(from.column, to.column - from.column).toString();
    // Across lines: the first line's tail, the whole lines between, and the last line's head,
    // joined by line feeds.
    QString text = lines_.text(from.line).sliced(from.column).toString();
    for (qsizetype line = from.line + 1; line < to.line; ++line)
        text += u'\n' + lines_.text(line).toString();
    text += u'\n' + lines_.text(to.line).first(to.column).toString();
    return text;
}

void ConsoleView::select(ConsolePlace from, ConsolePlace to) {
    // Set first, since setCaret with keepAnchor keeps it, then scrolls the caret into view.
    anchor_ = clamped(from);
    setCaret(to, true);
}

void ConsoleView::appendLines(const QStringList& texts, const QList<qint64>& times,
                              bool onLastLine) {
    if (texts.isEmpty())
        return;
    qsizetype i = 0;
    if (onLastLine) {
        // The empty last line is replaced, so the first new line continues where it stood.
        lines_.remove(lines_.size() - 1);
    }
    for (; i < texts.size(); ++i)
        lines_.append(texts[i], times.value(i, ConsoleLines::kNoTime));
    // Caret and anchor go to the end of the new last line, dropping any selection; scrolling is
    // left to the caller, which ConsoleText does with scrollToEnd.
    caret_ = anchor_ = {lines_.size() - 1, lines_.text(lines_.size() - 1).size()};
    xOffset_ = 0;
    showChange();
}

void ConsoleView::insertLines(qsizetype index, const QStringList& texts,
                              const QList<qint64>& times) {
    // Inserted from the last backwards, so each lands at index and the lines come out in the given
    // order.
    for (qsizetype i = texts.size() - 1; i >= 0; --i)
        lines_.insert(index, texts[i], times.value(i, ConsoleLines::kNoTime));
    const qsizetype added = texts.size();
    if (caret_.line >= index)
        caret_.line += added;
    if (anchor_.line >= index)
        anchor_.line += added;
    showChange();
}

void ConsoleView::removeLines(qsizetype index, qsizetype count) {
    // Capped to the lines from index on; nothing happens for a count of zero or less.
    count = std::min(count, lines_.size() - index);
    if (count <= 0)
        return;
    lines_.remove(index, count);
    // Removing every line leaves one empty line again.
    if (lines_.isEmpty())
        lines_.append(QStringView(), ConsoleLines::kNoTime);
    updateScrollBars();
    showChange();
}

void ConsoleView::dropOldest(qsizetype count) {
    // At least one line is always kept; e.g. 5 held lines and a count of 9 drop 4.
    count = std::min(count, lines_.size() - 1);
    if (count <= 0)
        return;
    // Read before the removal: a view following the end keeps following it, otherwise top_ moves
    // up by count so the same text stays on screen.
    const bool atEnd = top_ >= mostTop();
    const qsizetype top = top_;
    lines_.removeFirst(count);
    // Places inside dropped lines go to the start of the text; others move up by count.
    auto shift = [count](ConsolePlace& place) {
        if (place.line >= count) {
            place.line -= count;
        } else {
            place = {0, 0};
        }
    };
    shift(caret_);
    shift(anchor_);
    top_ = atEnd ? mostTop() : std::clamp<qsizetype>(top - count, 0, mostTop());
    updateScrollBars();
    showChange();
}
