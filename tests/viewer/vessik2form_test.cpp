/*
 * Drives the viewer window on a copy of the sample manual and checks its title search, category
 * buttons, full-text hit stepping, keyboard moves through the index, the state without a manual,
 * and copying lines. The fixture builds a TVessik2_Form in a temporary folder and reaches its
 * controls by object name: Edit1 takes the search text, StringGrid1 is the index, whose
 * RefIndexModel rows give titles and numbers, ListBox1 holds the manual's lines and Label3 counts
 * full-text hits. A test must create the form, through start or by hand, before calling any
 * helper, since every helper dereferences it. Tests that send keys first show and activate the
 * window so that focus and key events reach it.
 */
#include "formchild.h"
#include <samplemanual.h>

#include <common/facetranslations.h>
#include <core/manual/refindexmodel.h>
#include <viewer/indexgrid.h>
#include <viewer/vessik2form.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The viewer on the sample manual, in a folder of its own.
class ViewerTest : public ::testing::Test {
protected:
    // Copies the sample manual into the folder first, so the form finds it in its program folder;
    // a keyword given here reaches the form through its options, as one handed over from outside
    // would.
    TVessik2_Form& start(const QString& keyword = {}) {
        EXPECT_TRUE(copySampleManual(folder.path()));
        ViewerOptions options;
        options.programFolder = folder.path();
        options.keyword = keyword;
        form = std::make_unique<TVessik2_Form>(options);
        return *form;
    }

    template <typename T> T* child(const QString& name) const { return childOf<T>(*form, name); }

    // Shows the window and makes it the active one, so that keys reach its focused control.
    void showActive() const {
        form->show();
        form->activateWindow();
        // An ASSERT in a void helper returns only from the helper, so the calling test carries on
        // even if the window never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A key as the keyboard sends it: to whichever control has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to whatever widget has the focus, so which control receives it is decided
        // by the window's own focus handling.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }

    void clickLine(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        auto* list = child<QListWidget>(u"ListBox1"_s);
        // Clicks the centre of the row's rectangle in the viewport; with Ctrl as the modifier the
        // row is added to the selection instead of replacing it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
    }

    QList<int> selectedLines() const {
        QList<int> rows;
        auto* list = child<QListWidget>(u"ListBox1"_s);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected())
                rows << row;
        }
        return rows;
    }

    QString topLine() const {
        // The item at a point just inside the viewport's top-left corner is the first visible
        // line; an empty list gives an empty string.
        const QListWidgetItem* item = child<QListWidget>(u"ListBox1"_s)->itemAt(2, 2);
        return item ? item->text() : QString();
    }

    QStringList titles() const {
        QStringList shown;
        // Titles are read from the grid's model, so rows scrolled out of view are counted too.
        RefIndexModel& entries = child<IndexGrid>(u"StringGrid1"_s)->entries();
        for (int row = 0; row < entries.rowCount(); ++row)
            shown << entries.entryAt(row).title;
        return shown;
    }

    QString currentLine() const {
        const QListWidgetItem* item = child<QListWidget>(u"ListBox1"_s)->currentItem();
        return item ? item->text() : QString();
    }

    QTemporaryDir folder;
    std::unique_ptr<TVessik2_Form> form;
};

TEST_F(ViewerTest, TheTitleSearchNarrowsTheIndexAndJumpsToTheHeading) {
    TVessik2_Form& f = start();
    EXPECT_TRUE(f.windowTitle().endsWith(u"サンプル.txt"_s));
    EXPECT_GT(titles().size(), 20);

    // The surrounding spaces and lower case are part of the input: the matches expected below show
    // that the search trims the text and ignores case.
    child<QLineEdit>(u"Edit1"_s)->setText(u"  print "_s);
    EXPECT_TRUE(titles().contains(u"PRINT 文"_s)) << titles().join(u'|').toStdString();
    for (const QString& title : titles())
        EXPECT_TRUE(title.contains(u"PRINT"_s)) << title.toStdString();
    // Narrowing the index also moves the manual list to the first match's heading.
    EXPECT_TRUE(currentLine().startsWith(u"4.1.1 PRINT"_s)) << currentLine().toStdString();

    child<QLineEdit>(u"Edit1"_s)->setText(u"XYZZY"_s);
    // With no match the grid keeps a single empty row rather than none.
    EXPECT_EQ(titles(), QStringList({QString()})) << "one empty row";
}

TEST_F(ViewerTest, CategoryButtonsAndAKeywordFromOutsideSearch) {
    // A keyword in the options is searched at start, so the first title already matches it.
    start(u"比較"_s);
    EXPECT_TRUE(titles().first().contains(u"比較"_s));
    child<QPushButton>(u"SpeedButton8"_s)->click();
    EXPECT_EQ(child<QLineEdit>(u"Edit1"_s)->text(), u"比較演算子"_s);
    EXPECT_TRUE(titles().contains(u"比較演算子"_s)) << titles().join(u'|').toStdString();
}

// The manual stays Japanese in the English face: a category's caption is translated, the word it
// searches the index for is not.
TEST_F(ViewerTest, InTheEnglishFaceACategorySearchesTheManualsOwnWord) {
    // The English face is installed only while the form is built, so the captions checked here are
    // the ones set at construction.
    installFace(FaceLanguage::English);
    start();
    installFace(FaceLanguage::Japanese);
    auto* comparison = child<QPushButton>(u"SpeedButton8"_s);
    EXPECT_EQ(comparison->text(), u"Comparison"_s);
    comparison->click();
    EXPECT_EQ(child<QLineEdit>(u"Edit1"_s)->text(), u"比較演算子"_s);
    EXPECT_TRUE(titles().contains(u"比較演算子"_s)) << titles().join(u'|').toStdString();
}

TEST_F(ViewerTest, FullTextHitsAreSteppedWithWrapAround) {
    start();
    child<QLineEdit>(u"Edit1"_s)->setText(u"then print"_s);
    // SpeedButton3 runs the full-text search; the counter reads as current / total, and mid(4)
    // cuts the "1 / " prefix, so "1 / 12" gives a total of "12".
    child<QPushButton>(u"SpeedButton3"_s)->click();
    auto* counter = child<QLabel>(u"Label3"_s);
    ASSERT_TRUE(counter->text().startsWith(u"1 / "_s)) << counter->text().toStdString();
    const QString total = counter->text().mid(4);
    // SpeedButton12 steps back and SpeedButton4 forward; stepping back from the first hit wraps
    // round to the last.
    child<QPushButton>(u"SpeedButton12"_s)->click();
    EXPECT_EQ(counter->text(), total + u" / "_s + total) << "before the first comes the last";
    child<QPushButton>(u"SpeedButton4"_s)->click();
    EXPECT_EQ(counter->text(), u"1 / "_s + total) << "after the last comes the first";
    EXPECT_TRUE(currentLine().toUpper().contains(u"THEN PRINT"_s));
}

// Moving through the index with the keys jumps as a click does: the entry's heading becomes the
// list's top line, its current line and its only selected line.
TEST_F(ViewerTest, TheIndexFollowsTheKeysAsItFollowsClicks) {
    start();
    showActive();
    auto* grid = child<IndexGrid>(u"StringGrid1"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->entries().index(0, 0)).center());
    // The click must leave the focus on the grid; otherwise the keys pressed below would reach
    // some other control.
    ASSERT_EQ(QApplication::focusWidget(), grid);

    // The row each key leads to; -1 the last, -2 wherever a page leads.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    } moves[] = {{Qt::Key_Down, {}, 1},
                 {Qt::Key_Down, {}, 2},
                 {Qt::Key_Up, {}, 1},
                 {Qt::Key_End, Qt::ControlModifier, -1},
                 {Qt::Key_Home, Qt::ControlModifier, 0},
                 {Qt::Key_PageDown, {}, -2}};
    auto* list = child<QListWidget>(u"ListBox1"_s);
    for (const auto& move : moves) {
        SCOPED_TRACE(QTest::toString(move.key));
        const QString before = currentLine();
        press(move.key, move.modifiers);
        // Page Down's row depends on how many rows fit in the grid, so for -2 only the checks
        // shared by every move apply.
        if (move.row >= 0) {
            EXPECT_EQ(grid->currentRow(), move.row);
        } else if (move.row == -1) {
            EXPECT_EQ(grid->currentRow(), grid->entries().rowCount() - 1);
        }
        EXPECT_NE(currentLine(), before);
        const QString number = grid->entries().entryAt(grid->currentRow()).number;
        ASSERT_FALSE(number.isEmpty());
        EXPECT_TRUE(currentLine().startsWith(number)) << currentLine().toStdString();
        EXPECT_FALSE(currentLine().contains(u"..."_s)) << "the heading, not the contents line";
        // At the top, unless the list ends too soon after it to scroll it there.
        const QScrollBar* bar = list->verticalScrollBar();
        // Near the end of the list, as after Ctrl+End, the scroll bar is at its maximum and the
        // heading cannot reach the top line.
        if (bar->value() != bar->maximum()) {
            EXPECT_EQ(topLine(), currentLine());
        } else {
            EXPECT_TRUE(
                list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
        }
        EXPECT_EQ(selectedLines().size(), 1);
    }
}

// Full-text search with nothing to look for stops before it touches the list.
TEST_F(ViewerTest, AFullTextSearchWithAnEmptyBoxLeavesTheSelection) {
    start();
    showActive();
    // A click on row 5 and a Ctrl+click on row 9 build a two-line selection that the empty search
    // must leave untouched.
    clickLine(5);
    clickLine(9, Qt::ControlModifier);
    ASSERT_EQ(selectedLines(), QList<int>({5, 9}));
    const QString current = currentLine();
    QTest::mouseClick(child<QPushButton>(u"SpeedButton3"_s), Qt::LeftButton);
    EXPECT_EQ(selectedLines(), QList<int>({5, 9}));
    EXPECT_EQ(currentLine(), current);
    EXPECT_TRUE(child<QLabel>(u"Label3"_s)->text().isEmpty());

    // The box emptied after hits: no hits are left to step through.
    child<QLineEdit>(u"Edit1"_s)->setText(u"print"_s);
    QTest::mouseClick(child<QPushButton>(u"SpeedButton3"_s), Qt::LeftButton);
    ASSERT_FALSE(child<QLabel>(u"Label3"_s)->text().isEmpty());
    // Emptying the box after a search must also drop the old hits: the counter empties and the
    // forward button is disabled.
    child<QLineEdit>(u"Edit1"_s)->clear();
    clickLine(7);
    QTest::mouseClick(child<QPushButton>(u"SpeedButton3"_s), Qt::LeftButton);
    EXPECT_EQ(selectedLines(), QList<int>({7}));
    EXPECT_TRUE(child<QLabel>(u"Label3"_s)->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>(u"SpeedButton4"_s)->isEnabled());
}

TEST_F(ViewerTest, WithoutAManualTheTabIsBlankAndTheIndexKeepsItsEmptyRows) {
    // No manual is copied into the folder here, so the form finds none.
    ViewerOptions options;
    options.programFolder = folder.path();
    form = std::make_unique<TVessik2_Form>(options);
    EXPECT_TRUE(form->refFileName().isEmpty());
    EXPECT_EQ(child<QTabWidget>(u"PageControl1"_s)->tabText(0), QString());
    EXPECT_EQ(child<QListWidget>(u"ListBox1"_s)->count(), 0);
    // Without a manual the index holds five empty rows, while a search that finds nothing leaves
    // one.
    EXPECT_EQ(titles(), QStringList(5, QString()));
    EXPECT_EQ(form->windowTitle(), u"Vessik2 (2023/04/13)"_s);

    child<QLineEdit>(u"Edit1"_s)->setText(u"PRINT"_s);
    EXPECT_EQ(titles(), QStringList({QString()})) << "a search finds nothing";
}

TEST_F(ViewerTest, SelectedLinesAreCopiedTrimmedAndJoinedByCr) {
    start();
    auto* list = child<QListWidget>(u"ListBox1"_s);
    // The selection is set on the items directly; N1 then copies each line trimmed, joined by a
    // single CR with none at the end.
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    // The clipboard is cleared first, so text left over from earlier cannot make the check pass.
    QApplication::clipboard()->clear();
    child<QAction>(u"N1"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              list->item(0)->text().trimmed() + u'\r' + list->item(1)->text().trimmed());
}

} // namespace
