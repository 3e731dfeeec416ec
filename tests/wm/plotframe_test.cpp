// The plot window opened from the console under a real window manager: where it stands, and that
// the keyboard stays at the console, so RUN typed right after Ctrl+G runs the program.
#include "framedwindows.h"
#include "scriptedmessageboxes.h"
#include "simulatedport.h"

#include <ui/consoleview.h>
#include <vessik/graphform.h>

#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class PlotFrame : public MainWindowUnderWindowManager {
protected:
    ConsoleView* console() const { return form->findChild<ConsoleView*>(u"Memo2"_s); }

    void moveWindow(QPoint corner) {
        form->move(corner);
        ASSERT_TRUE(waitUntil([&] { return drawnFrame(*form).topLeft() == corner; }))
            << "moved to " << ::testing::PrintToString(drawnFrame(*form));
    }

    // Ctrl+G typed at the console, as the user does; the plot window once it is on the screen.
    GraphForm* openPlotFromTheConsole() {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        console()->setFocus();
        QTest::keyClick(console(), Qt::Key_G, Qt::ControlModifier);
        auto* graph = form->findChild<GraphForm*>();
        EXPECT_TRUE(graph && waitFramed(*graph));
        return graph;
    }

    // Keys typed wherever the keyboard is, then Enter.
    static void typeLine(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QRect consoleOnScreen() const {
        return QRect(console()->mapToGlobal(QPoint()), console()->size());
    }

    ScriptedMessageBoxes boxes;
};

TEST_F(PlotFrame, StandsBesideTheWindowAndRunTypedNextRunsTheProgram) {
    start();
    moveWindow(workArea().topLeft());
    ASSERT_TRUE(openSimulatedPort(*form));
    for (const QString& line : {u"10 FOR I=1 TO 5"_s, u"20 PRINT I*10"_s, u"30 NEXT I"_s})
        ASSERT_TRUE(answers(*form, line, u">"_s)) << line.toStdString();

    GraphForm* graph = openPlotFromTheConsole();
    ASSERT_NE(graph, nullptr);
    const QRect window = drawnFrame(*form);
    const QRect plot = drawnFrame(*graph);
    EXPECT_EQ(plot.left(), window.right() + 1) << ::testing::PrintToString(plot);
    EXPECT_EQ(plot.top(), window.top());
    EXPECT_TRUE(workArea().contains(plot)) << ::testing::PrintToString(plot);

    // The window manager would have handed the keyboard over as it mapped the window.
    EXPECT_FALSE(waitUntil([&] { return graph->isActiveWindow(); }, 500));
    EXPECT_TRUE(form->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), console());
    typeLine(u"RUN"_s);
    ASSERT_TRUE(waitUntil([&] { return graph->store().lineCount() == 5; }))
        << console()->toPlainText().toStdString();
    EXPECT_FALSE(graph->isPaused());
    EXPECT_EQ(graph->store().series(0).last().value, 50);
}

TEST_F(PlotFrame, ACentredWindowLeavesTheConsoleUncovered) {
    start();
    GraphForm* graph = openPlotFromTheConsole();
    ASSERT_NE(graph, nullptr);
    const QRect plot = drawnFrame(*graph);
    EXPECT_FALSE(plot.intersects(consoleOnScreen())) << ::testing::PrintToString(plot);
    EXPECT_TRUE(workArea().contains(plot)) << ::testing::PrintToString(plot);
    EXPECT_FALSE(waitUntil([&] { return graph->isActiveWindow(); }, 500));
}

TEST_F(PlotFrame, ComesBackWhereTheUserLeftIt) {
    start();
    GraphForm* graph = openPlotFromTheConsole();
    ASSERT_NE(graph, nullptr);
    const QRect left(40, 30, 640, 380);
    graph->move(left.topLeft());
    graph->resize(left.size() - (drawnFrame(*graph).size() - graph->size()));
    ASSERT_TRUE(waitUntil([&] { return drawnFrame(*graph) == left; }))
        << "placed at " << ::testing::PrintToString(drawnFrame(*graph));
    closeWindow();

    start();
    graph = openPlotFromTheConsole();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(waitUntil([&] { return drawnFrame(*graph) == left; }))
        << "opened at " << ::testing::PrintToString(drawnFrame(*graph));
}

} // namespace
