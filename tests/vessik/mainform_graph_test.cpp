#include "eventwait.h"
#include "mainformfixture.h"
#include "scripteddialogs.h"
#include "scriptedfiledialogs.h"
#include "utf8text.h"
#include <vessik/transferbar.h>

#include <core/device/transferdialogue.h>
#include <core/plot/plotcsv.h>
#include <ui/consoleview.h>
#include <ui/plotview.h>
#include <vessik/graphform.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The plot window fed by the console's lines, and the console's arrival times.
class GraphTest : public MainFormTest {
protected:
    // The plot window as the console menu opens it, on a clock that ticks a second a line.
    GraphForm& openGraph() {
        child<QAction>(u"GraphShow"_s)->trigger();
        GraphForm* graph = form->findChild<GraphForm*>();
        EXPECT_NE(graph, nullptr);
        graph->setClock([this] { return ticks++; });
        return *graph;
    }

    // Lines as the module sends them, handled as the port's blocks are.
    void arrive(const QByteArray& bytes) { form->session().receiveBlock(bytes); }

    // A line typed at the end of the console and sent with Enter, until it reached the module.
    void typeAtConsole(const QString& text) {
        enterLine(text);
        QByteArray sent;
        ASSERT_TRUE(waitUntil([&] {
            sent += far.readAvailable();
            return sent.endsWith("\r\n");
        }));
    }

    QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList namesOf(const SeriesStore& store) {
        QStringList names;
        for (qsizetype s = 0; s < store.seriesCount(); ++s)
            names << store.series(s).name();
        return names;
    }

    double ticks = 0;
    ScriptedFileDialogs files;
    ScriptedEditorDialogs dialogs;
};

} // namespace

TEST_F(GraphTest, CtrlGOrTheConsoleMenuShowsTheOneGraphWindow) {
    TVessik_MainForm& f = start();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    console()->setFocus();
    QTest::keyClick(console(), Qt::Key_G, Qt::ControlModifier);
    auto* graph = f.findChild<GraphForm*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    // Shown beside the window, leaving the keyboard with the console.
    EXPECT_TRUE(f.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), console());
    EXPECT_EQ(graph->windowTitle(), u"グラフ"_s);
    EXPECT_TRUE(graph->isWindow());
    EXPECT_FALSE(graph->isModal());
    // The console's menu holds the item; a second opening shows the same window again.
    EXPECT_TRUE(child<QMenu>(u"PopupMenu1"_s)->actions().contains(child<QAction>(u"GraphShow"_s)));
    graph->close();
    child<QAction>(u"GraphShow"_s)->trigger();
    EXPECT_EQ(f.findChildren<GraphForm*>().size(), 1);
    EXPECT_TRUE(graph->isVisible());
}

TEST_F(GraphTest, EveryNumberOfAReceivedLineBecomesAPointOfItsSeries) {
    start();
    // Readings that came before the window was first opened are there when it opens.
    arrive("12, 3.5, -7\r\nRSSI=-71 LQI=140\r\nReady\r\n>");
    GraphForm& graph = openGraph();
    arrive("13, 4\r\n温度:23.5℃\r\n");
    const SeriesStore& store = graph.store();
    EXPECT_EQ(namesOf(store),
              QStringList({u"1"_s, u"2"_s, u"3"_s, u"RSSI"_s, u"LQI"_s, u"温度"_s}));
    EXPECT_EQ(store.lineCount(), 4) << "lines without numbers and the prompt are passed over";
    EXPECT_EQ(store.series(0).size(), 2);
    EXPECT_EQ(store.series(0).last().value, 13);
    EXPECT_EQ(store.series(2).size(), 1);
    EXPECT_EQ(store.series(5).last().value, 23.5);
}

TEST_F(GraphTest, WhatTheWorkbenchAskedForIsNotPlotted) {
    TVessik_MainForm& f = startOpen();
    GraphForm& graph = openGraph();
    // A listing and a transfer bring program lines full of numbers.
    f.session().beginListing();
    arrive("10 FOR I=0 TO 500\r\n");
    f.session().endListing();
    f.session().beginTransfer();
    f.session().beginSendingLines();
    arrive("20 PRINT I\r\n");
    f.session().clearFlags();
    EXPECT_EQ(graph.store().lineCount(), 0);

    // A line typed at the console: the module's echo of it is no reading, what it prints is.
    console()->moveCursor(QTextCursor::End);
    console()->insertPlainText(u"PRINT 42"_s);
    QTest::keyClick(console(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return far.readAvailable().contains("PRINT 42"); }));
    ASSERT_TRUE(far.write("PRINT 42\r\n42\r\n>"));
    ASSERT_TRUE(waitUntil([&] { return graph.store().lineCount() > 0; }));
    ASSERT_EQ(graph.store().seriesCount(), 1);
    EXPECT_EQ(graph.store().series(0).last().value, 42);
    EXPECT_EQ(graph.store().lineCount(), 1);

    // The serial number the "SN>" dialogue asked for.
    f.transferBar().askSerialNumber();
    ASSERT_TRUE(f.session().dialogueUnderWay());
    arrive("D1-000123\r\n");
    EXPECT_EQ(graph.store().lineCount(), 1);
}

TEST_F(GraphTest, PauseCountsLinesWithoutKeepingThemAndClearStartsAgain) {
    start();
    GraphForm& graph = openGraph();
    auto* pause = child<QPushButton>(u"PauseButton"_s);
    arrive("1\r\n");
    pause->click();
    EXPECT_EQ(pause->text(), u"再開"_s);
    EXPECT_TRUE(graph.isPaused());
    arrive("2\r\n3\r\n");
    EXPECT_EQ(graph.store().lineCount(), 3);
    EXPECT_EQ(graph.store().series(0).size(), 1);
    pause->click();
    EXPECT_EQ(pause->text(), u"一時停止"_s);
    arrive("4\r\n");
    EXPECT_EQ(graph.store().series(0).size(), 2);
    EXPECT_EQ(graph.store().series(0).last().sample, 3) << "the paused lines were counted";

    graph.view().setSeriesHidden(u"1"_s, true);
    child<QPushButton>(u"ClearButton"_s)->click();
    EXPECT_EQ(graph.store().seriesCount(), 0);
    EXPECT_EQ(graph.store().lineCount(), 0);
    EXPECT_FALSE(graph.view().isSeriesHidden(u"1"_s));
    // Time starts again with the clearing: a tick before this line.
    arrive("5\r\n");
    EXPECT_EQ(graph.store().series(0).last().seconds, 1);
    EXPECT_EQ(graph.store().series(0).last().sample, 0);
}

TEST_F(GraphTest, ARunTypedOrChosenStartsANewPlot) {
    TVessik_MainForm& f = startOpen();
    GraphForm& graph = openGraph();
    arrive("1, 900\r\n2, 950\r\n");
    graph.view().setSeriesHidden(u"2"_s, true);
    child<QPushButton>(u"PauseButton"_s)->click();
    ASSERT_TRUE(graph.isPaused());

    // Typed at the console in lower case: the earlier run's readings go, the plot runs again
    // and its clock starts with the run; a series the user hid stays hidden.
    typeAtConsole(u"run"_s);
    EXPECT_EQ(graph.store().lineCount(), 0);
    EXPECT_FALSE(graph.isPaused());
    EXPECT_EQ(child<QPushButton>(u"PauseButton"_s)->text(), u"一時停止"_s);
    EXPECT_TRUE(graph.view().isSeriesHidden(u"2"_s));
    arrive("run\r\n3, 7\r\n");
    ASSERT_EQ(graph.store().lineCount(), 1) << "the echo is no reading";
    EXPECT_EQ(graph.store().series(0).last().seconds, 1);
    EXPECT_EQ(graph.store().series(1).last().value, 7);

    // Chosen from the command box.
    auto* commands = child<QComboBox>(u"ComboBox3"_s);
    commands->setCurrentIndex(commands->findText(u"RUN "_s, Qt::MatchStartsWith));
    commands->activated(commands->currentIndex());
    EXPECT_EQ(graph.store().lineCount(), 0);

    // Lines that are no RUN keep the plot.
    arrive("4\r\n");
    typeAtConsole(u"PRINT 5"_s);
    typeAtConsole(u"10 RUN"_s);
    EXPECT_EQ(graph.store().lineCount(), 1);

    // Unchecked, a RUN keeps the plot; the choice is kept in the settings.
    auto* newOnRun = child<QCheckBox>(u"NewOnRunBox"_s);
    EXPECT_TRUE(newOnRun->isChecked());
    EXPECT_EQ(newOnRun->text(), u"RUN で新しく開始"_s);
    newOnRun->click();
    typeAtConsole(u"RUN"_s);
    EXPECT_EQ(graph.store().lineCount(), 1);
    (void)f;
    closeForm();
    EXPECT_TRUE(writtenSettings().contains("NewOnRun=0"));
    start();
    child<QAction>(u"GraphShow"_s)->trigger();
    EXPECT_FALSE(child<QCheckBox>(u"NewOnRunBox"_s)->isChecked());
}

// The user clicks the plot's buttons with the mouse and goes on typing: Enter and Space are
// never taken by a button, wherever the window's keyboard focus is.
TEST_F(GraphTest, EnterAndSpaceInThePlotWindowNeverPauseOrClear) {
    start();
    GraphForm& graph = openGraph();
    arrive("1\r\n2\r\n");
    graph.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph));
    auto* pause = child<QPushButton>(u"PauseButton"_s);
    const QStringList clicked = {u"PauseButton"_s, u"PauseButton"_s, u"NewOnRunBox"_s,
                                 u"NewOnRunBox"_s, u"PlotView1"_s};
    for (const QString& name : clicked) {
        SCOPED_TRACE(name.toStdString());
        QWidget* control = child<QWidget>(name);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &graph, key);
        }
    }
    EXPECT_FALSE(graph.isPaused());
    EXPECT_EQ(pause->text(), u"一時停止"_s);
    EXPECT_TRUE(child<QCheckBox>(u"NewOnRunBox"_s)->isChecked());
    EXPECT_EQ(graph.store().lineCount(), 2);
}

// A module that prints for hours: each series keeps its latest 100,000 points, the oldest going
// first, and the lines are all counted.
TEST_F(GraphTest, EachSeriesKeepsItsLatest100000Points) {
    start();
    GraphForm& graph = openGraph();
    constexpr int kKept = 100'000;
    constexpr int kPrinted = kKept + 25;
    for (int n = 0; n < kPrinted; ++n)
        graph.lineReceived(u"%1, %2"_s.arg(n).arg(-n), LinkFlags{}, false);
    const SeriesStore& store = graph.store();
    EXPECT_EQ(store.lineCount(), kPrinted);
    ASSERT_EQ(store.seriesCount(), 2);
    for (const int sign : {1, -1}) {
        const PlotSeries& series = store.series(sign > 0 ? 0 : 1);
        ASSERT_EQ(series.size(), kKept) << series.name().toStdString();
        EXPECT_EQ(series.at(0).value, sign * (kPrinted - kKept));
        EXPECT_EQ(series.at(0).sample, kPrinted - kKept);
        EXPECT_EQ(series.last().value, sign * (kPrinted - 1));
    }
}

TEST_F(GraphTest, SavesTheReadingsAsCsvAndThePlotAsPng) {
    start();
    GraphForm& graph = openGraph();
    graph.show();
    arrive("RSSI=-71 LQI=140\r\n温度 23.5\r\nRSSI=-70\r\n");
    const QString table = folder.filePath(u"readings"_s);
    files.tableAnswers << table;
    child<QPushButton>(u"SaveTableButton"_s)->click();
    EXPECT_TRUE(files.graphNames.last().startsWith(u"Vessik-graph-"_s));
    EXPECT_TRUE(files.graphNames.last().endsWith(u".csv"_s));
    EXPECT_EQ(contentsOf(table + u".csv"_s).toStdString(), plotCsv(graph.store()).toStdString());
    EXPECT_EQ(contentsOf(table + u".csv"_s).toStdString(), "time,RSSI,LQI,温度\r\n"
                                                           "1.000,-71,140,\r\n"
                                                           "2.000,,,23.5\r\n"
                                                           "3.000,-70,,\r\n");

    const QString picture = folder.filePath(u"plot.png"_s);
    files.pictureAnswers << picture;
    child<QPushButton>(u"SavePictureButton"_s)->click();
    const QImage saved(picture);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), graph.view().size() * graph.view().devicePixelRatio());

    // Saving over a file asks first; No keeps it. Cancel in the dialog writes nothing.
    files.tableAnswers << table + u".csv"_s;
    boxes.answers << MessageBoxes::Answer::No;
    arrive("RSSI=-69\r\n");
    child<QPushButton>(u"SaveTableButton"_s)->click();
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_FALSE(contentsOf(table + u".csv"_s).contains("-69"));
    child<QPushButton>(u"SaveTableButton"_s)->click();
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList({u"*.csv"_s}), QStringList({u"readings.csv"_s}));
}

TEST_F(GraphTest, ALegendClickHidesASeriesAndTheViewFollowsUntilZoomed) {
    start();
    GraphForm& graph = openGraph();
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    for (int n = 0; n < 50; ++n)
        arrive(QByteArray::number(n) + ", " + QByteArray::number(n * n) + "\r\n");
    PlotView& view = graph.view();
    view.repaint();
    double x0 = 0, x1 = 0;
    ASSERT_TRUE(view.shownRange(&x0, &x1));
    EXPECT_EQ(x0, 1);
    EXPECT_EQ(x1, 50);

    const QRect second = view.legendEntryRect(1);
    ASSERT_FALSE(second.isEmpty());
    QTest::mouseClick(&view, Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(view.isSeriesHidden(u"2"_s));
    QTest::mouseClick(&view, Qt::LeftButton, {}, second.center());
    EXPECT_FALSE(view.isSeriesHidden(u"2"_s));

    // The wheel zooms in where it points; newer readings then stay out of view.
    QWheelEvent wheel(QPointF(view.width() / 2.0, view.height() / 2.0), QPointF(), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_FALSE(view.isFollowing());
    double z0 = 0, z1 = 0;
    ASSERT_TRUE(view.shownRange(&z0, &z1));
    EXPECT_GT(z0, x0);
    EXPECT_LT(z1, x1);
    arrive("99, 99\r\n");
    view.shownRange(&x0, &x1);
    EXPECT_EQ(x1, z1);
    // A drag moves the range along; a double-click follows the newest again.
    const QPoint middle = view.rect().center();
    QTest::mousePress(&view, Qt::LeftButton, {}, middle);
    QTest::mouseMove(&view, middle + QPoint(40, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, middle + QPoint(40, 0));
    view.shownRange(&x0, &x1);
    EXPECT_LT(x1, z1);
    EXPECT_DOUBLE_EQ(x1 - x0, z1 - z0);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(view.isFollowing());
    view.shownRange(&x0, &x1);
    EXPECT_EQ(x1, 51);
}

TEST_F(GraphTest, ThePlaceAndAxisOfTheGraphWindowAreKept) {
    start();
    GraphForm& graph = openGraph();
    child<QComboBox>(u"AxisBox"_s)->setCurrentIndex(1);
    child<QComboBox>(u"AxisBox"_s)->activated(1);
    EXPECT_EQ(graph.view().axis(), PlotAxis::Samples);
    graph.resize(720, 400);
    closeForm();
    const QByteArray written = writtenSettings();
    EXPECT_TRUE(written.contains("[Graph]")) << written.toStdString();
    EXPECT_TRUE(written.contains("Axis=1"));

    start();
    GraphForm& again = openGraph();
    EXPECT_EQ(again.view().axis(), PlotAxis::Samples);
    EXPECT_EQ(child<QComboBox>(u"AxisBox"_s)->currentIndex(), 1);
    EXPECT_EQ(again.size(), QSize(720, 400));
}

TEST_F(GraphTest, ArrivalTimesStandBesideTheLinesAndNeverInThem) {
    startOpen();
    ConsoleView* view = console();
    ASSERT_TRUE(far.write("10 PRINT \"\x82\xB1\x82\xF1\" ' \xe8\xa1\x8c\r\nRSSI=-71\r\n>"));
    ASSERT_TRUE(waitUntil([&] { return console()->toPlainText().endsWith(u">"_s); }));
    console()->moveCursor(QTextCursor::End);
    console()->insertPlainText(u"LIS"_s);
    const QString before = console()->toPlainText();
    const QString saved = folder.filePath(u"plain.txt"_s);
    files.consoleAnswers << saved;
    child<QAction>(u"ConsoleSave"_s)->trigger();

    child<QAction>(u"ArrivalTimes"_s)->trigger();
    EXPECT_TRUE(view->arrivalTimesShown());
    EXPECT_EQ(console()->viewport()->geometry().left() - console()->contentsRect().left(),
              view->timesWidth());
    // Each received line, the prompt with what is typed behind it included, knows when it came.
    const ConsoleLines& lines = console()->lines();
    for (qsizetype n = 0; n < lines.size(); ++n)
        EXPECT_NE(lines.time(n), ConsoleLines::kNoTime) << n;

    // The text is the same: what is saved, searched, read by a transfer and sent by Enter.
    EXPECT_EQ(console()->toPlainText(), before);
    const QString stamped = folder.filePath(u"stamped.txt"_s);
    files.consoleAnswers << stamped;
    child<QAction>(u"ConsoleSave"_s)->trigger();
    EXPECT_EQ(contentsOf(stamped), contentsOf(saved));
    QTest::keyClicks(console(), u"T"_s);
    QTest::keyClick(console(), Qt::Key_Return);
    QByteArray sent;
    ASSERT_TRUE(waitUntil([&] {
        sent += far.readAvailable();
        return sent.endsWith("\r\n");
    }));
    EXPECT_EQ(sent, QByteArray("LIST\r\n"));

    // A line typed on the fresh line has no time; the times go with their lines.
    ASSERT_TRUE(far.write("A\r\nB\r\n"));
    ASSERT_TRUE(waitUntil([&] { return console()->toPlainText().contains(u"B\n"_s); }));
    console()->moveCursor(QTextCursor::End);
    console()->insertPlainText(u"typed"_s);
    EXPECT_EQ(lines.time(lines.size() - 1), ConsoleLines::kNoTime);
    child<QAction>(u"N31"_s)->trigger();
    EXPECT_EQ(lines.time(0), ConsoleLines::kNoTime);

    child<QAction>(u"ArrivalTimes"_s)->trigger();
    EXPECT_FALSE(view->arrivalTimesShown());
    EXPECT_EQ(console()->viewport()->geometry().left(), console()->contentsRect().left());
    closeForm();
    EXPECT_TRUE(writtenSettings().contains("ArrivalTimes=0"));
}
