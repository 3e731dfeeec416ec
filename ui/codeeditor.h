#pragma once

#include <Qsci/qsciscintilla.h>

#include <QTimer>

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool paintsOwnCaret() const;
    QRect caretCell() const;
    void blink();

    bool showSpecialChars_ = false;
    bool freeCursor_ = false;
    int caretShape_ = VerticalLine;
    QTimer blink_;
    bool caretVisible_ = true;
};
