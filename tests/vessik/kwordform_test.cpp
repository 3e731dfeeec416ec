/*
 * Drives TkWordForm on its own: fill gives it entries, a current index and an excerpt lookup. The
 * excerpt pane follows the list's current entry. Return or Escape closes the form as Accepted or
 * Rejected and keeps the chosen entry. The application going inactive cancels it. placeBeside puts
 * it next to a caret point within a screen width.
 */
#include "formchild.h"

#include <vessik/kwordform.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds each excerpt from the entry's own text, so the memo's contents show which entry was
// looked up.
QStringList excerptOf(const QString& entry) {
    return {entry + u" の説明"_s};
}

TEST(KWordForm, KeysChooseCloseAndShowTheExcerpt) {
    struct Case {
        Qt::Key key;
        QDialog::DialogCode result;
    };
    const Case cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const Case& c : cases) {
        TkWordForm form(nullptr);
        // Index 1 makes Print current, so its excerpt shows before any key is pressed.
        form.fill({u"Lprint"_s, u"Print"_s, u"Uprint"_s}, 1, true, excerptOf);
        EXPECT_EQ(form.Memo1->toPlainText(), u"Print の説明"_s);
        form.show();
        QTest::keyClick(form.ListBox1, Qt::Key_Down);
        EXPECT_EQ(form.Memo1->toPlainText(), u"Uprint の説明"_s) << "the excerpt follows";
        QTest::keyClick(form.ListBox1, c.key);
        EXPECT_EQ(form.result(), c.result);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.chosen(), u"Uprint"_s);
    }
}

TEST(KWordForm, LosingTheFocusClosesWithCancel) {
    TkWordForm form(nullptr);
    form.fill({u"Print"_s}, 0, false, excerptOf);
    form.show();
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(KWordForm, SitsBesideTheCaretOnTheScreen) {
    TkWordForm form(nullptr);
    form.placeBeside(QPoint(100, 500), 1920);
    // From a caret at (100, 500) the form moves 20 to the right and sits its own height plus 20
    // above the caret: x is 120 and y is 480 minus the height.
    EXPECT_EQ(form.pos(), QPoint(120, 500 - form.height() - 20));
    form.placeBeside(QPoint(1800, 10), 1920);
    EXPECT_EQ(form.x(), 1920 - form.width()) << "kept on the screen's width";
    EXPECT_LT(form.y(), 0) << "the top may go above the screen";
}

} // namespace
