#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Stops a window's repainting while another window covers it whole, and repaints it once when it
// shows again. A module streaming readings changes the console, the byte grid and the plot many
// times a second; a window no one can see need not draw them. (A minimized window is not drawn
// by the toolkit anyway.) Under X11 the server says when a window is fully covered; elsewhere, or
// under a compositing manager, which keeps every window's picture, a window never counts as
// covered.
class WindowCover : public QObject, public QAbstractNativeEventFilter {
public:
    explicit WindowCover(QWidget& window);
    ~WindowCover() override;

    bool isCovered() const { return covered_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the X server to tell when the window's visibility changes.
    void watchVisibility();
    void setCovered(bool covered);

    QWidget& window_;
    quintptr watchedId_ = 0;
    bool covered_ = false;
};
