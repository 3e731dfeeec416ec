#pragma once

#include <core/console/consolelines.h>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextCursor>

// A place in the console's text: a line held in memory (0 the oldest) and a column in it.
struct ConsolePlace {
    qsizetype line = 0;
    qsizetype column = 0;
    friend bool operator==(const ConsolePlace&, const ConsolePlace&) = default;
    friend auto operator<=>(const ConsolePlace&, const ConsolePlace&) = default;
};

// The console's text box: black, one line per row, never wrapped, a caret and a selection, typed
// into like any text box (the window takes Enter). The lines live in a ConsoleLines, not in a
// text document, so a line costs its characters and its time, and painting touches only the
// lines on screen: a stream of thousands of lines a second costs one paint a frame.
//
// Beside the text, as editors show line numbers, it can show when each line came
// (hh:mm:ss.zzz); the times are never part of the text.
//
// Like a text document, it always holds at least one line, empty when there is nothing.
class ConsoleView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ConsoleView(QWidget* parent = nullptr);
    ~ConsoleView() override;

    const ConsoleLines& lines() const { return lines_; }
    int blockCount() const { return int(lines_.size()); }
    QString lineText(qsizetype line) const { return lines_.text(line).toString(); }
    QString toPlainText() const;
    void setPlainText(const QString& text);
    // Types text at the caret, over the selection; line feeds split lines.
    void insertPlainText(const QString& text);
    void clear();

    // The caret and the other end of the selection (the same place when nothing is selected).
    ConsolePlace caret() const { return caret_; }
    ConsolePlace anchor() const { return anchor_; }
    void setCaret(ConsolePlace place, bool keepAnchor = false);
    // Start and End of the text, as a text box's cursor moves.
    void moveCursor(QTextCursor::MoveOperation operation,
                    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    // The caret as a character offset into toPlainText().
    qsizetype caretPosition() const;
    bool hasSelection() const { return caret_ != anchor_; }
    QString selectedText() const;
    // Selects from..to (the caret at to) and scrolls it into view.
    void select(ConsolePlace from, ConsolePlace to);
    void ensureCaretVisible();
    // Shows the last line.
    void scrollToEnd();
    // The held line under a point of the viewport (the last one below the text).
    qsizetype lineUnder(const QPoint& viewportPoint) const { return placeAt(viewportPoint).line; }

    // What the console's feed does to the text (consoletext.h).
    // Adds lines at the end; when onLastLine, the first of them goes into the last line, which
    // must be empty. The caret goes to the end.
    void appendLines(const QStringList& texts, const QList<qint64>& times, bool onLastLine);
    // Adds lines before the line at index; the caret stays with the text it was in.
    void insertLines(qsizetype index, const QStringList& texts, const QList<qint64>& times);
    // Removes lines; the caret goes to the place where they were.
    void removeLines(qsizetype index, qsizetype count);
    // The oldest lines leave memory; what stays keeps its place on screen unless the view
    // follows the end.
    void dropOldest(qsizetype count);

    void setArrivalTimesShown(bool shown);
    bool arrivalTimesShown() const { return timesShown_; }
    // The width of the margin of times while it shows.
    int timesWidth() const;

Q_SIGNALS:
    // The user moved the caret or typed.
    void caretMoved();
    // A double-click on a held line, after its word was selected.
    void lineDoubleClicked(qsizetype line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    class TimesMargin;
    void placeMargin();
    void paintTimes(QPaintEvent* event);
    void updateScrollBars();
    void syncScrollBar();
    qsizetype mostTop() const;
    void setTop(qsizetype top);
    int lineHeight() const;
    int visibleLines() const;
    qsizetype topLine() const;
    // Where a line's text starts on the viewport, and the place under a point.
    double textLeft() const;
    double columnX(qsizetype line, qsizetype column) const;
    ConsolePlace placeAt(const QPoint& point) const;
    void showChange();
    void restartBlink();

    // Editing (consoleviewediting.cpp).
    bool handleMoveKey(QKeyEvent* event);
    bool handleEditKey(QKeyEvent* event);
    void removeSelection();
    void copySelection() const;
    QString lineAt(qsizetype line) const { return lines_.text(line).toString(); }
    ConsolePlace clamped(ConsolePlace place) const;
    ConsolePlace wordStart(ConsolePlace place) const;
    ConsolePlace wordEnd(ConsolePlace place) const;

    ConsoleLines lines_;
    // The first line on screen; the scroll bar shows it a little later (updateScrollBars()).
    qsizetype top_ = 0;
    QElapsedTimer barClock_;
    QBasicTimer barSync_;
    bool syncingBar_ = false;
    ConsolePlace caret_;
    ConsolePlace anchor_;
    double xOffset_ = 0;
    TimesMargin* margin_;
    bool timesShown_ = false;
    bool caretShown_ = true;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
    bool dragging_ = false;
    QPoint dragAt_;
};
