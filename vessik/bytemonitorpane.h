#pragma once

#include <core/monitor/bytemonitor.h>

#include <QObject>

class ByteGridView;
class DeviceSession;
class FrameThrottle;
class QBoxLayout;
class QKeyEvent;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class QTimer;

// The byte monitor: the session's grid of bytes sent and received, the buttons that scroll it
// while held, and its menu copying the selection in hexadecimal or decimal.
class ByteMonitorPane : public QObject {
    Q_OBJECT
public:
    ByteMonitorPane(DeviceSession& session, QWidget* window);

    // The grid between its two pairs of scroll buttons, for the window's layout.
    QBoxLayout* createRow();
    void createMenu();

    // A text sent, as the grid shows it.
    void putStrToSg(const QString& sent);
    void drawCell(QPainter* painter, int column, int row, const QRect& rect, bool selected);
    void keyDown(QKeyEvent* event);
    void copyHexadecimal();
    void copyDecimal();
    // A scroll button held: 1 towards the start, 2 towards the end; 0 when let go.
    void scrollWhileHeld(int mode);
    void scrollStep();

private:
    void copySelection(ByteMonitor::CopyForm form);

    DeviceSession& session_;
    QWidget* window_;
    ByteGridView* StringGrid1 = nullptr;
    QPushButton* SpeedButton11 = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* SpeedButton13 = nullptr;
    QPushButton* SpeedButton14 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QTimer* Timer2 = nullptr;
    FrameThrottle* frame_ = nullptr;
    int scrollMode_ = 0;
};
