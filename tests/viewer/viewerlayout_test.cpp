/*
 * Checks the viewer's layout on the sample manual: at the design size every visible button
 * caption, label text and tab title fits its room; the manual's lines are 15 pixels apart; and the
 * index's title column follows the window's width. The suite sets the Fusion style and the
 * program's font substitutions once, so widths are not measured in the platform's default style.
 * Each test builds and shows its own form and waits until the window is exposed before any
 * geometry is read.
 */
#include "eventwait.h"
#include "formchild.h"
#include <samplemanual.h>

#include <ui/fonts.h>
#include <viewer/vessik2form.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The viewer on the sample manual at its design size, in the program's style and fonts.
class ViewerLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QApplication::setStyle(u"Fusion"_s);
        installFontSubstitutions();
    }

    void SetUp() override {
        ASSERT_TRUE(copySampleManual(folder.path()));
        ViewerOptions options;
        options.programFolder = folder.path();
        form = std::make_unique<TVessik2_Form>(options);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QTemporaryDir folder;
    std::unique_ptr<TVessik2_Form> form;
};

// The width a button's style leaves for its caption.
int captionRoom(const QPushButton& button) {
    // initFrom copies the button's state, font and palette into the option; the caption is set as
    // well, since the style receives the whole option when it works out the contents rectangle.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

TEST_F(ViewerLayoutTest, AtTheDesignSizeEveryCaptionHasRoom) {
    // The width checks below hold only at this size, so the window must open at it.
    ASSERT_EQ(form->size(), QSize(634, 389));
    EXPECT_EQ(childOf<QLineEdit>(*form, u"Edit1"_s)->width(), 117);

    int buttons = 0;
    for (const QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        // Counting the buttons keeps the loop honest: a button that failed to show would otherwise
        // go unchecked.
        ++buttons;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), captionRoom(*button))
            << button->objectName().toStdString() << " " << button->text().toStdString();
        // A button that lies wholly inside the window leaves its own geometry unchanged when
        // intersected with the window's rectangle.
        EXPECT_EQ(button->geometry().intersected(form->rect()), button->geometry())
            << button->objectName().toStdString() << " lies inside the window";
    }
    EXPECT_EQ(buttons, 6 + 9);

    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->objectName().toStdString();
        }
    }

    const QTabBar* tabs = childOf<QTabWidget>(*form, u"PageControl1"_s)->tabBar();
    // The style's horizontal padding for a tab is added to the text width, so each tab must hold
    // both.
    const int tabSpace = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)) + tabSpace,
                  tabs->tabRect(tab).width())
            << tabs->tabText(tab).toStdString();
    }
}

TEST_F(ViewerLayoutTest, TheManualListsItsLinesFifteenPixelsApart) {
    const QListWidget* list = childOf<QListWidget>(*form, u"ListBox1"_s);
    ASSERT_GT(list->count(), 2);
    const QRect first = list->visualItemRect(list->item(0));
    // Both the first row's height and the step from the first row to the second must be 15 pixels.
    EXPECT_EQ(first.height(), 15);
    EXPECT_EQ(list->visualItemRect(list->item(1)).top() - first.top(), 15);
}

TEST_F(ViewerLayoutTest, TheTitleColumnTakesTheWindowsOuterWidth) {
    const QTableView* grid = childOf<QTableView>(*form, u"StringGrid1"_s);
    for (const QSize size : {QSize(900, 500), QSize(500, 300)}) {
        form->resize(size);
        // The size is polled until the window reports it, so the column is never measured
        // mid-resize.
        ASSERT_TRUE(waitUntil([&] { return form->size() == size; }));
        // The expected width is the frame geometry's, which includes the window frame, not the
        // narrower client area.
        EXPECT_EQ(grid->columnWidth(0), form->frameGeometry().width());
    }
}

} // namespace
