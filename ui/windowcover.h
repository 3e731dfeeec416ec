#pragma once

#include <QObject>

#include <memory>

class CoverageWatch;
class QWidget;

// Stops a window's repainting while another window covers it whole, and repaints it once when it
// shows again. A module streaming readings changes the console, the byte grid and the plot many
// times a second; a window no one can see need not draw them. (A minimized window is not drawn
// by the toolkit anyway.) The window system says when a window is fully covered (CoverageWatch).
class WindowCover : public QObject {
public:
    explicit WindowCover(QWidget& window);
    ~WindowCover() override;

    bool isCovered() const { return covered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the window system to tell when the window's visibility changes.
    void watchVisibility();
    void setCovered(bool covered);

    QWidget& window_;
    std::unique_ptr<CoverageWatch> coverage_;
    bool covered_ = false;
};
