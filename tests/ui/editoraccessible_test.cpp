#include <ui/basiclexer.h>
#include <ui/codeeditor.h>
#include <ui/fonts.h>

#include <QAccessible>
#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What an assistive tool sees of the editor, through the interfaces it asks for.
class EditorAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Coloured and set in its font as the program's editor is.
        lexer.setEditorFont(editor.font());
        editor.setLexer(&lexer);
        editor.resize(400, 120);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
    }

    // The offset of (line, column) in the editor's text, columns in UTF-16 units.
    int offsetOf(const QString& whole, int line, int column) const {
        int at = 0;
        for (int n = 0; n < line; ++n)
            at = int(whole.indexOf(u'\n', at)) + 1;
        return at + column;
    }

    // The editor asks for its font by name, so the stand-ins are put in before it is made.
    struct FontsFirst {
        FontsFirst() { installFontSubstitutions(); }
    } fontsFirst;
    CodeEditor editor;
    TSynSampleSyn lexer{BasicKeywordSet::workbench()};
    QAccessibleTextInterface* text = nullptr;
};

// Each character has a cell of its own, next to the one before, one line height below the line
// above: half-width characters one column wide, full-width ones two. (Reserved words are drawn in
// bold, which is wider in this font, so their line is only checked for cells side by side.)
TEST_F(EditorAccessibleTest, EachCharacterHasItsOwnCell) {
    const QStringList lines = {
        u"10 A$=\"あいう\"+B$"_s,
        u"20 'ジャンプ 表示"_s,
        u"30 PRINT A$;\"終わり\""_s,
        u"40 Z=1"_s,
    };
    const bool boldWords[] = {false, false, true, false};
    const QString program = lines.join(u"\r\n"_s);
    editor.setText(program);
    ASSERT_EQ(text->characterCount(), program.size());
    EXPECT_EQ(text->text(0, text->characterCount()), program);

    const QRect first = text->characterRect(0);
    ASSERT_GT(first.width(), 0);
    EXPECT_TRUE(QRect(editor.viewport()->mapToGlobal(QPoint(0, 0)), editor.viewport()->size())
                    .contains(first));
    const double column = QFontMetricsF(editor.font()).horizontalAdvance(u'0');
    int lineStart = 0;
    for (int line = 0; line < lines.size(); ++line) {
        int columns = 0;
        int left = first.left();
        for (int index = 0; index < lines[line].size(); ++index) {
            const int offset = lineStart + index;
            SCOPED_TRACE("line " + std::to_string(line) + " index " + std::to_string(index));
            const QRect rect = text->characterRect(offset);
            EXPECT_EQ(rect.left(), left);
            EXPECT_EQ(rect.top(), first.top() + line * first.height());
            EXPECT_EQ(rect.height(), first.height());
            const int wide = lines[line][index].unicode() >= 0x3000 ? 2 : 1;
            columns += wide;
            // The editor leaves a little room after a line's last character.
            const bool last = index + 1 == lines[line].size();
            if (!boldWords[line]) {
                EXPECT_GE(rect.right() + 1, first.left() + columns * column - 1.0);
                EXPECT_LE(rect.right() + 1, first.left() + columns * column + (last ? 2.0 : 1.0));
            }
            // Any point of the cell names its character.
            EXPECT_EQ(text->offsetAtPoint(rect.center()), offset);
            EXPECT_EQ(text->offsetAtPoint(rect.topLeft()), offset);
            EXPECT_EQ(text->offsetAtPoint(rect.bottomRight()), offset);
            left = rect.right() + 1;
        }
        lineStart += int(lines[line].size()) + 2;
    }
    EXPECT_EQ(text->characterRect(-1), QRect());
    EXPECT_EQ(text->characterRect(int(program.size()) + 1), QRect());
    EXPECT_EQ(text->offsetAtPoint(editor.viewport()->mapToGlobal(QPoint(-5, -5))), -1);
    // The end of the text has a cell, where the caret stands there, but no character.
    const QRect end = text->characterRect(int(program.size()));
    EXPECT_EQ(end.left(), text->characterRect(int(program.size()) - 1).right() + 1);
    EXPECT_EQ(text->offsetAtPoint(end.center()), -1);
}

TEST_F(EditorAccessibleTest, TheCaretIsAnOffsetIntoTheText) {
    // "𠮷" is two UTF-16 units, one character for the editor.
    const QString program = u"10 A$=\"𠮷野\"\n20 PRINT \"カウンタ\";A\n30 END"_s;
    editor.setText(program);
    struct Case {
        int line;
        int index;  // the editor's own column: characters
        int column; // UTF-16 units
    };
    const Case cases[] = {{0, 0, 0},   {0, 7, 7},   {0, 8, 9}, {0, 10, 11},
                          {1, 13, 13}, {1, 14, 14}, {2, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.index));
        const int offset = offsetOf(program, c.line, c.column);
        editor.setCursorPosition(c.line, c.index);
        EXPECT_EQ(text->cursorPosition(), offset);

        editor.setCursorPosition(0, 0);
        text->setCursorPosition(offset);
        int line = -1, index = -1;
        editor.getCursorPosition(&line, &index);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(index, c.index);
        // What a magnifier follows: the cell at the caret.
        const QRect cell = text->characterRect(offset);
        const long position = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const QPoint caret = editor.viewport()->mapToGlobal(QPoint(
            int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)),
            int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position))));
        EXPECT_EQ(cell.topLeft(), caret);
    }

    // Both halves of "𠮷" stand for it; it takes two cells.
    const int kanji = offsetOf(program, 0, 7);
    EXPECT_EQ(text->characterRect(kanji + 1), text->characterRect(kanji));
    EXPECT_NEAR(text->characterRect(kanji).width(),
                2 * QFontMetricsF(editor.font()).horizontalAdvance(u'0'), 1.0);
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(kanji).center()), kanji);
}

TEST_F(EditorAccessibleTest, SelectionAndLineBreaks) {
    const QString program = u"10 ' 表示\r\n20 END"_s;
    editor.setText(program);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 3, 9); // "' 表示\r\n"
    EXPECT_EQ(editor.selectedText(), u"' 表示\r\n"_s);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(3, 9));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    // A line break, CR and LF alike, takes a blank's cell after the line's last character.
    const QRect last = text->characterRect(6);
    const QRect lineBreak = text->characterRect(7);
    EXPECT_EQ(lineBreak.left(), last.right() + 1);
    EXPECT_EQ(lineBreak.top(), last.top());
    EXPECT_NEAR(lineBreak.width(), text->characterRect(0).width(), 1);
    EXPECT_EQ(text->characterRect(8), lineBreak);
    EXPECT_EQ(text->offsetAtPoint(lineBreak.center()), 7);
    EXPECT_EQ(text->characterRect(9).top(), last.top() + last.height());
}

TEST_F(EditorAccessibleTest, CellsFollowTheScrolledView) {
    QString program;
    for (int n = 1; n <= 60; ++n)
        program += u"%1 PRINT \"行 %1\"\n"_s.arg(n * 10);
    editor.setText(program);
    const QRect top = text->characterRect(0);
    editor.setFirstVisibleLine(40);
    const int line40 = offsetOf(program, 40, 0);
    EXPECT_EQ(text->characterRect(line40).topLeft(), top.topLeft());
    EXPECT_EQ(text->offsetAtPoint(top.center()), line40);
}

} // namespace
