#pragma once

#include <QObject>

#include <memory>

class QWindow;

// Whether the window system reports a top-level window wholly covered by other windows. Under X11
// the server says so when asked to watch the window; elsewhere, or under a compositing manager
// (which keeps every window's picture), a window is never reported covered.
class CoverageWatch : public QObject {
    Q_OBJECT
public:
    CoverageWatch();
    ~CoverageWatch() override;

    // Watches this window from now on (again, once it has a native window of its own or a new
    // one).
    void watch(QWindow& window);

Q_SIGNALS:
    void coveredChanged(bool covered);

private:
    class Native;
    std::unique_ptr<Native> native_;
};
