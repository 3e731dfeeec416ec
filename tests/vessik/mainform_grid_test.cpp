#include "mainformfixture.h"

#include <ui/bytegridview.h>
#include <ui/codeeditor.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fill shows in a cell's top right corner, clear of its text and of the grid lines.
QColor fillOfCell(ByteGridView* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return grid->viewport()->grab().toImage().pixelColor(cell.topRight() + QPoint(-2, 1));
}

} // namespace

TEST_F(MainFormTest, GridCopiesItsSelection) {
    TVessik_MainForm& f = start();
    f.putStrToSg(u"A~\r\n"_s);
    ByteGridView* grid = f.StringGrid1;
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 3)),
        QItemSelectionModel::ClearAndSelect);

    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"41\t7E\t0D\t0A\r\nA\tDEL\tCR\tLF\r\n"_s);

    f.N101->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"65\t126\t13\t10\r\n10\t0\t0\t0\r\n"_s);
}

TEST_F(MainFormTest, GridCellsAreDrawnByWhatTheyHold) {
    TVessik_MainForm& f = start();
    f.show();
    f.putStrToSg(u"P\r"_s);
    f.StringGrid1->clearSelection();
    f.StringGrid1->setCurrentIndex({});
    EXPECT_EQ(fillOfCell(f.StringGrid1, 0, 0), QColor(166, 202, 240)) << "sky blue";
    EXPECT_EQ(fillOfCell(f.StringGrid1, 0, 1), QColor(252, 203, 131)) << "light orange";
    EXPECT_EQ(fillOfCell(f.StringGrid1, 1, 1), QColor(Qt::red));
    EXPECT_EQ(fillOfCell(f.StringGrid1, 3, 5), QColor(Qt::black));
}

TEST_F(MainFormTest, HoldingTheScrollButtonsMovesTheCurrentColumn) {
    TVessik_MainForm& f = start();
    f.show();
    f.putStrToSg(QString(41, u'x')); // columns 0 to 40
    f.StringGrid1->setCurrentIndex(f.StringGrid1->model()->index(0, 10));

    QTest::mousePress(f.SpeedButton14, Qt::LeftButton);
    EXPECT_TRUE(f.Timer2->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.byteMonitor().currentColumn() == 40; }, 5000));
    EXPECT_FALSE(QTest::qWaitFor([&] { return f.byteMonitor().currentColumn() > 40; }, 100));
    EXPECT_EQ(f.byteMonitor().currentColumn(), 40) << "stops at the last used column";
    QTest::mouseRelease(f.SpeedButton14, Qt::LeftButton);
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_EQ(f.sgCurMode, 0);

    QTest::mousePress(f.SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(f.sgCurMode, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.byteMonitor().currentColumn() == 0; }, 5000));
    QTest::mouseRelease(f.SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(f.StringGrid1->currentIndex().column(), 0);
}

TEST_F(MainFormTest, EachAreaOpensItsContextMenu) {
    TVessik_MainForm& f = start();
    f.show();
    const std::pair<QWidget*, QMenu*> areas[] = {
        {f.Memo2->viewport(), f.PopupMenu1},
        {f.SynEdit1->viewport(), f.PopupMenu2},
        {f.StringGrid1->viewport(), f.PopupMenu3},
    };
    for (const auto& [area, menu] : areas) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                area->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(area, &event);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000))
            << menu->objectName().toStdString();
        menu->hide();
    }
}
