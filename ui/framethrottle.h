#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs a display update at most once a frame. The first request runs at once; requests within
// the frame after it are merged into one run at its end. A module streaming a block each
// millisecond then costs one redraw a frame, not one a block, while a single line still shows
// without delay.
class FrameThrottle : public QObject {
public:
    static constexpr int kFrameMs = 16;

    FrameThrottle(std::function<void()> update, QObject* parent);

    void request();
    // Runs a merged request now, if one waits.
    void flush();

private:
    std::function<void()> update_;
    QTimer frame_;
    bool pending_ = false;
};
