/*
 * Checks the main form's byte grid: copying a selection as text, the fill each cell gets from what
 * it holds, the scroll buttons that move the current column while held, and the context menu of
 * each of the three panes. Each test starts the form through the fixture, feeds bytes with
 * showSentText and finds widgets by object name with child<>().
 */
#include "mainformfixture.h"
#include <vessik/bytemonitorpane.h>

#include <ui/bytegridview.h>
#include <ui/codeeditor.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fill shows in a cell's top right corner, clear of its text and of the grid lines.
QColor fillOfCell(ByteGridView* grid, int row, int column) {
    // visualRect is in viewport coordinates, which is why the viewport is grabbed rather than the
    // whole view.
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return grid->viewport()->grab().toImage().pixelColor(cell.topRight() + QPoint(-2, 1));
}

} // namespace

TEST_F(MainFormTest, GridCopiesItsSelection) {
    TVessik_MainForm& f = start();
    // Four bytes fill columns 0 to 3 of the sent rows, and the selection takes rows 0 and 1 over
    // those columns.
    f.byteMonitor().showSentText(u"A~\r\n"_s);
    ByteGridView* grid = child<ByteGridView>(u"StringGrid1"_s);
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 3)),
        QItemSelectionModel::ClearAndSelect);

    QApplication::clipboard()->clear();
    // Ctrl+C writes one tab-separated line per row, each ended by CR LF: row 0 holds the hex
    // values and row 1 the cell text.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"41\t7E\t0D\t0A\r\nA\tDEL\tCR\tLF\r\n"_s);

    // The action copies the same selection again, in the form the expected text spells out, and
    // replaces what Ctrl+C left.
    child<QAction>(u"N101"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"65\t126\t13\t10\r\n10\t0\t0\t0\r\n"_s);
}

TEST_F(MainFormTest, GridCellsAreDrawnByWhatTheyHold) {
    TVessik_MainForm& f = start();
    f.show();
    f.byteMonitor().showSentText(u"P\r"_s);
    // With no selection and no current cell, no highlight paints over the fills being sampled.
    child<ByteGridView>(u"StringGrid1"_s)->clearSelection();
    child<ByteGridView>(u"StringGrid1"_s)->setCurrentIndex({});
    EXPECT_EQ(fillOfCell(child<ByteGridView>(u"StringGrid1"_s), 0, 0), QColor(166, 202, 240))
        << "sky blue";
    EXPECT_EQ(fillOfCell(child<ByteGridView>(u"StringGrid1"_s), 0, 1), QColor(252, 203, 131))
        << "light orange";
    EXPECT_EQ(fillOfCell(child<ByteGridView>(u"StringGrid1"_s), 1, 1), QColor(Qt::red));
    EXPECT_EQ(fillOfCell(child<ByteGridView>(u"StringGrid1"_s), 3, 5), QColor(Qt::black));
}

TEST_F(MainFormTest, HoldingTheScrollButtonsMovesTheCurrentColumn) {
    TVessik_MainForm& f = start();
    f.show();
    f.byteMonitor().showSentText(QString(41, u'x')); // columns 0 to 40
    child<ByteGridView>(u"StringGrid1"_s)
        ->setCurrentIndex(child<ByteGridView>(u"StringGrid1"_s)->model()->index(0, 10));

    // The press starts Timer2, which steps the current column while the button is held, and the
    // release stops it.
    QTest::mousePress(child<QPushButton>(u"SpeedButton14"_s), Qt::LeftButton);
    EXPECT_TRUE(child<QTimer>(u"Timer2"_s)->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session().monitor().currentColumn() == 40; }, 5000));
    // A further 100 ms with the button still down shows the column is capped at 40 rather than
    // merely slow to get there.
    EXPECT_FALSE(QTest::qWaitFor([&] { return f.session().monitor().currentColumn() > 40; }, 100));
    EXPECT_EQ(f.session().monitor().currentColumn(), 40) << "stops at the last used column";
    QTest::mouseRelease(child<QPushButton>(u"SpeedButton14"_s), Qt::LeftButton);
    EXPECT_FALSE(child<QTimer>(u"Timer2"_s)->isActive());

    QTest::mousePress(child<QPushButton>(u"SpeedButton11"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session().monitor().currentColumn() == 0; }, 5000));
    QTest::mouseRelease(child<QPushButton>(u"SpeedButton11"_s), Qt::LeftButton);
    EXPECT_EQ(child<ByteGridView>(u"StringGrid1"_s)->currentIndex().column(), 0);
}

TEST_F(MainFormTest, EachAreaOpensItsContextMenu) {
    TVessik_MainForm& f = start();
    f.show();
    const std::pair<QWidget*, QMenu*> areas[] = {
        {child<ConsoleView>(u"Memo2"_s)->viewport(), child<QMenu>(u"PopupMenu1"_s)},
        {child<CodeEditor>(u"SynEdit1"_s)->viewport(), child<QMenu>(u"PopupMenu2"_s)},
        {child<ByteGridView>(u"StringGrid1"_s)->viewport(), child<QMenu>(u"PopupMenu3"_s)},
    };
    for (const auto& [area, menu] : areas) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                area->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(area, &event);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000))
            << menu->objectName().toStdString();
        // Hidden before the next area, so each check sees only its own menu open.
        menu->hide();
    }
}
