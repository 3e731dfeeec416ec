/*
 * Drives a shown, focused ConsoleView through key and mouse events and direct calls. It checks
 * editing, caret places as {line, column}, selection and copying, and the double-click signal. It
 * also checks the feed calls that add, insert and drop lines while the caret keeps its place in
 * the typed text, and that the arrival-times column is excluded from the text.
 */
#include <ui/consoleview.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class ConsoleViewTest : public ::testing::Test {
protected:
    // Shown and focused so that QTest key clicks are delivered to the view.
    ConsoleViewTest() {
        view.resize(400, 200);
        view.show();
        view.setFocus();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, k, modifiers);
    }
    void type(const QString& text) {
        // Key code 0 with only text attached, so any characters can be typed, including ones no
        // single key produces.
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&view, &event);
    }
    ConsoleView view;
};

} // namespace

TEST_F(ConsoleViewTest, TypesAndDeletesLikeATextBox) {
    view.setPlainText(u"first\nsecond"_s);
    view.moveCursor(QTextCursor::End);
    type(u"受信"_s);
    EXPECT_EQ(view.lineText(1), u"second受信"_s);
    key(Qt::Key_Home);
    key(Qt::Key_Backspace);
    EXPECT_EQ(view.toPlainText(), u"firstsecond受信"_s) << "Backspace at a line's start joins it";
    EXPECT_EQ(view.caret(), (ConsolePlace{0, 5}));
    key(Qt::Key_Delete);
    EXPECT_EQ(view.toPlainText(), u"firstecond受信"_s);
    view.insertPlainText(u"A\nB"_s);
    EXPECT_EQ(view.toPlainText(), u"firstA\nBecond受信"_s);
    EXPECT_EQ(view.caret(), (ConsolePlace{1, 1}));
    // Counted from the document's start: "firstA" (6) + newline (1) + "B" (1) = 8.
    EXPECT_EQ(view.caretPosition(), 8);
}

TEST_F(ConsoleViewTest, SelectsAndCopies) {
    view.setPlainText(u"10 PRINT 1\nRSSI=-71\n>"_s);
    view.setCaret({0, 3});
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), u"PRINT 1\nRSSI=-71"_s);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"PRINT 1\nRSSI=-71"_s);
    type(u"x"_s);
    EXPECT_EQ(view.toPlainText(), u"10 x\n>"_s) << "typing replaces the selection";
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selectedText(), view.toPlainText());
    key(Qt::Key_Left);
    EXPECT_FALSE(view.hasSelection());
    EXPECT_EQ(view.caret(), (ConsolePlace{0, 0}));

    view.setPlainText(u"SN D1-2 ok"_s);
    const QPoint onWord(view.viewport()->fontMetrics().horizontalAdvance(u"SN D"_s) + 5, 8);
    QSignalSpy doubleClicked(&view, &ConsoleView::lineDoubleClicked);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onWord);
    EXPECT_EQ(view.selectedText(), u"D1"_s);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked[0][0].value<qsizetype>(), 0) << "the line double-clicked is told";
    EXPECT_EQ(view.lineUnder(onWord), 0);
}

// What the feed does: lines added at the end, lines put above the one typed on, and the oldest
// leaving while the caret stays with its text.
TEST_F(ConsoleViewTest, FeedKeepsTheCaretWithItsText) {
    view.appendLines({u"a"_s, u"b"_s, QString()}, {1, 2, ConsoleLines::kNoTime}, true);
    EXPECT_EQ(view.toPlainText(), u"a\nb\n"_s);
    EXPECT_EQ(view.caret(), (ConsolePlace{2, 0}));
    type(u"RU"_s);
    // "c" goes in above the typed line; the caret moves down a line and keeps its column, 2.
    view.insertLines(2, {u"c"_s}, {3});
    EXPECT_EQ(view.toPlainText(), u"a\nb\nc\nRU"_s);
    EXPECT_EQ(view.caret(), (ConsolePlace{3, 2}));
    EXPECT_EQ(view.lines().time(2), 3);
    EXPECT_EQ(view.lines().time(3), ConsoleLines::kNoTime) << "what is typed has no time";
    view.dropOldest(2);
    EXPECT_EQ(view.toPlainText(), u"c\nRU"_s);
    EXPECT_EQ(view.caret(), (ConsolePlace{1, 2}));
    view.removeLines(0, 1);
    EXPECT_EQ(view.toPlainText(), u"RU"_s);
    view.clear();
    EXPECT_EQ(view.blockCount(), 1) << "like a text document, never without a line";

    // Times shown beside the text are no part of it.
    view.setArrivalTimesShown(true);
    // The viewport starts timesWidth() to the right of the contents, so the times occupy that
    // margin.
    EXPECT_EQ(view.viewport()->geometry().left() - view.contentsRect().left(), view.timesWidth());
    EXPECT_EQ(view.toPlainText(), QString());
}
