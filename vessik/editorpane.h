#pragma once

#include <vessik/editorcolours.h>
#include <vessik/keywordkeys.h>

#include <QObject>
#include <QStringList>

class CodeEditor;
class QAction;
class QMenu;
class StatusPanels;
class TSynSampleSyn;
struct VessikSettings;

// The program editor itself: the text with its highlighter and colours, its keys, the caret and
// length in the status bar, its clipboard menu and the view options (special characters, caret
// shape, free cursor, colours). Files, tools, search and keyword help work on it from parts of
// their own.
class EditorPane : public QObject {
    Q_OBJECT
public:
    EditorPane(StatusPanels& statusPanels, KeywordKeys keywordKeys, QWidget* window);

    CodeEditor* editor() const { return SynEdit1; }

    // The editor's context menu. Its two items that send lines as they are belong to the
    // transfer, which connects them.
    void createMenu();
    QAction* sendLineItem() const { return N39; }
    QAction* sendSelectionItem() const { return N40; }
    // The view options and the colours, in the editor menu.
    // Undo, redo, cut, copy, paste and select all, at the top of the editor menu.
    void addEditingItems(QMenu* editorMenu);
    void addMenuItems(QMenu* editorMenu);

    // Tabs four wide, kept as tabs, and nothing in it yet.
    void prepare();
    // The highlighter becomes the editor's lexer; the colours go on its attributes.
    void createHighlighter();

    // The editor's lines as the tools see them: an empty editor holds none, and an empty last
    // line (after a final line end) is a line of its own.
    QStringList lines() const;
    // A tool's result replaces the text as one undo step; the caret keeps its line and column
    // as far as the new text allows.
    // Puts the caret at the start of an editor line (from 0) and shows it.
    void showLine(int index);
    // The same for the program line with this number (the last line that has it); the status
    // bar says so when the editor holds none.
    void showProgramLine(qint64 number);
    void replaceLines(const QStringList& lines);

    void keyDown(QKeyEvent* event);
    void keyPress(QKeyEvent* event);
    void showCaretAndLength();
    void copy();
    void paste();
    void cut();
    void chooseColours();
    void showSpecialChars(bool on);
    void setFreeCursor(bool on);
    // One of the editor's caret shapes, as the settings store them.
    void setCaretShape(int shape);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColours();

    StatusPanels& statusPanels_;
    KeywordKeys keywordKeys_;
    QWidget* window_;
    CodeEditor* SynEdit1 = nullptr;
    TSynSampleSyn* HL = nullptr;
    EditorColours colours_{};
    QMenu* PopupMenu2 = nullptr;
    QAction* N39 = nullptr;
    QAction* N40 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    bool textLengthStale_ = true;
};
