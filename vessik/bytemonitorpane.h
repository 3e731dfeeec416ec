#pragma once

#include <core/monitor/bytemonitor.h>

#include <QObject>

#include <optional>

class ByteGridView;
class DeviceSession;
class FrameThrottle;
class QBoxLayout;
class QKeyEvent;
class QMenu;
class QPushButton;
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
    void showSentText(const QString& sent);
    void keyDown(QKeyEvent* event);
    void copyHexadecimal();
    void copyDecimal();
    // A scroll button held moves the current column that way until it is let go (nothing).
    void scrollWhileHeld(std::optional<ByteMonitor::ScrollDirection> direction);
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
    std::optional<ByteMonitor::ScrollDirection> scrolling_;
};
