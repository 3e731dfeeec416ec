#pragma once

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QList>
#include <QTimer>

#include <utility>

class SearchEngine;

// The program editor: black with white fixed-pitch text, tabs kept, no gutter, and the view
// options the user can switch: marks for blanks and line ends, a caret that may go past the line
// end, and four insert-caret shapes.
class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    // The stored numbers of the caret shapes.
    enum CaretShape { VerticalLine = 0, HorizontalLine = 1, LowerHalfBlock = 2, Block = 3 };

    explicit CodeEditor(QWidget* parent = nullptr);

    void setShowSpecialChars(bool show);
    bool showsSpecialChars() const { return showSpecialChars_; }

    void setFreeCursor(bool free);
    bool freeCursor() const { return freeCursor_; }

    void setInsertCaret(int shape);
    int insertCaret() const { return caretShape_; }

    // Every match of the engine's pattern in the painted lines is filled with the search colour,
    // its text drawn over the fill in black or white, whichever stands out from it; the match at
    // the selection's start is left out (it shows as the selection). No engine, an empty pattern
    // or an invalid colour marks nothing. The engine is not owned.
    void setSearchEngine(const SearchEngine* engine);
    const SearchEngine* searchEngine() const { return searchEngine_; }
    void setSearchColour(const QColor& colour);
    QColor searchColour() const { return searchColour_; }

    // The text of a line without its line end.
    QString lineText(int line) const;
    // A position of the text as (line, UTF-16 column) and back to the editor's own.
    long positionOf(int line, qsizetype column) const;
    qsizetype columnOf(long position, int* line) const;
    // A position as an offset into the whole text in UTF-16 units, line breaks included, and back.
    qsizetype textOffsetOf(long position) const;
    long positionOfTextOffset(qsizetype offset) const;

Q_SIGNALS:
    // Files dropped from the desktop, all of one drop together.
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeSearchMarks();
    bool paintsOwnCaret() const;
    QRect caretCell() const;
    void blink();

    bool showSpecialChars_ = false;
    bool freeCursor_ = false;
    int caretShape_ = VerticalLine;
    QTimer blink_;
    bool caretVisible_ = true;
    const SearchEngine* searchEngine_ = nullptr;
    QColor searchColour_;
    QList<std::pair<long, long>> marks_;
    bool marksPlaced_ = false; // marks_ is what the text shows
};
