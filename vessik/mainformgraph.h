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
// asked for; its place and axis are kept in the settings.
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

    GraphForm* graph_ = nullptr;
    // The window has been given its place: from the settings, or centred at its first showing.
    bool placed_ = false;
    // Where the plot window goes when it is made, and its axis.
    QRect graphFrame_;
    int graphAxis_ = 0;
};
