#pragma once

#include <QAccessibleWidget>

class CodeEditor;

// What screen readers and magnifiers learn of the program editor: its text, the caret and the
// selection as offsets into the text in UTF-16 units (line breaks included, as the editor holds
// them), and the cell of each character on the screen, so they can follow the caret through
// full-width characters and over several lines.
class EditorAccessible final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(CodeEditor* editor);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // In screen coordinates; the end of the text has the cell of a blank, an offset outside the
    // text an empty one.
    QRect characterRect(int offset) const override;
    // The character whose cell holds the point (screen coordinates), -1 when none does.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    CodeEditor* editor() const;
    long positionOf(int offset) const;
    // The cell of the character at the editor's position, in the viewport's coordinates.
    QRect cellAt(long position) const;
};

// Makes the editor known to the accessibility framework by our interface (QScintilla's own gives
// every character the first one's cell), and tells assistive tools of caret moves and edits.
// Call once per editor.
void makeAccessible(CodeEditor& editor);
