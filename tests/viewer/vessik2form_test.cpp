#include "formchild.h"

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
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The viewer on the sample manual, in a folder of its own.
class ViewerTest : public ::testing::Test {
protected:
    TVessik2_Form& start(const QString& keyword = {}) {
        const QString sample = u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s;
        QFile::copy(QStringLiteral(VESSIK_BIN_DIR "/") + sample,
                    QDir(folder.path()).filePath(sample));
        ViewerOptions options;
        options.programFolder = folder.path();
        options.keyword = keyword;
        form = std::make_unique<TVessik2_Form>(options);
        return *form;
    }

    template <typename T> T* child(const QString& name) const { return childOf<T>(*form, name); }

    QStringList titles() const {
        QStringList shown;
        auto* grid = child<QTableWidget>(u"StringGrid1"_s);
        for (int row = 0; row < grid->rowCount(); ++row)
            shown << (grid->item(row, 0) ? grid->item(row, 0)->text() : QString());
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

    child<QLineEdit>(u"Edit1"_s)->setText(u"  print "_s);
    EXPECT_TRUE(titles().contains(u"PRINT 文"_s)) << titles().join(u'|').toStdString();
    for (const QString& title : titles())
        EXPECT_TRUE(title.contains(u"PRINT"_s)) << title.toStdString();
    EXPECT_TRUE(currentLine().startsWith(u"4.1.1 PRINT"_s)) << currentLine().toStdString();

    child<QLineEdit>(u"Edit1"_s)->setText(u"XYZZY"_s);
    EXPECT_EQ(titles(), QStringList({QString()})) << "one empty row";
}

TEST_F(ViewerTest, CategoryButtonsAndAKeywordFromOutsideSearch) {
    start(u"比較"_s);
    EXPECT_TRUE(titles().first().contains(u"比較"_s));
    child<QPushButton>(u"SpeedButton8"_s)->click();
    EXPECT_EQ(child<QLineEdit>(u"Edit1"_s)->text(), u"比較演算子"_s);
    EXPECT_TRUE(titles().contains(u"比較演算子"_s)) << titles().join(u'|').toStdString();
}

TEST_F(ViewerTest, FullTextHitsAreSteppedWithWrapAround) {
    start();
    child<QLineEdit>(u"Edit1"_s)->setText(u"then print"_s);
    child<QPushButton>(u"SpeedButton3"_s)->click();
    auto* counter = child<QLabel>(u"Label3"_s);
    ASSERT_TRUE(counter->text().startsWith(u"1 / "_s)) << counter->text().toStdString();
    const QString total = counter->text().mid(4);
    child<QPushButton>(u"SpeedButton12"_s)->click();
    EXPECT_EQ(counter->text(), total + u" / "_s + total) << "before the first comes the last";
    child<QPushButton>(u"SpeedButton4"_s)->click();
    EXPECT_EQ(counter->text(), u"1 / "_s + total) << "after the last comes the first";
    EXPECT_TRUE(currentLine().toUpper().contains(u"THEN PRINT"_s));
}

TEST_F(ViewerTest, SelectedLinesAreCopiedTrimmedAndJoinedByCr) {
    start();
    auto* list = child<QListWidget>(u"ListBox1"_s);
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    QApplication::clipboard()->clear();
    child<QAction>(u"N1"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              list->item(0)->text().trimmed() + u'\r' + list->item(1)->text().trimmed());
}

} // namespace
