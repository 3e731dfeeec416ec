#pragma once

#include <core/settings/vessiksettings.h>

#include <QObject>
#include <QRect>

class DeviceSession;
class GraphForm;
class QAction;
class QMenu;
class ConsoleView;
class QWidget;

// What the main window gains for readings: the console menu's "グラフ表示..." (Ctrl+G anywhere in
// the window) opening the one plot window, fed with the session's received lines, and "時刻を
// 表示", the margin of arrival times beside the console. The plot window is made when first
// asked for. It first opens beside the main window, clear of the console, and from then on
// where the user left it; its place, size, axis and "RUN で新しく開始" are kept in the settings.
class MainFormGraph : public QObject {
    Q_OBJECT
public:
    MainFormGraph(QWidget& window, DeviceSession& session, QMenu& consoleMenu,
                  ConsoleView& console);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

    // The plot window, made when the first line arrives or it is first opened.
    GraphForm* graphForm() const { return graph_; }

public Q_SLOTS:
    void GraphShowClick();
    void ArrivalTimesClick();

private:
    QWidget& window_;
    DeviceSession& session_;
    ConsoleView& console_;
    QAction* graphShowItem_ = nullptr;
    QAction* arrivalTimesItem_ = nullptr;
    GraphForm& graph();
    // Gives the plot window its frame before its first showing in this run.
    void place(GraphForm& graph);

    GraphForm* graph_ = nullptr;
    // The window has been given its place: from the settings, or beside the main window.
    bool placed_ = false;
    // The plot window's frame as the user left it, its axis and "RUN で新しく開始", given to
    // the window when it is made.
    QRect graphFrame_;
    int graphAxis_ = 0;
    bool newOnRun_ = true;
};
