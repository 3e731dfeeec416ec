#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs a display update at most once a frame while requests keep coming, and at once when they
// stop. The first request runs at once; requests within the frame after it are merged into one
// run, at the frame's end or as soon as a quiet spell without requests (twice the last gap
// between them, at least kQuietMs) shows the input has stopped, whichever comes first. A module
// streaming a block each millisecond then costs one redraw a frame, not one a block, while a single
// line, or the end of a flood, still shows without waiting for the frame.
class FrameThrottle : public QObject {
public:
    static constexpr int kFrameMs = 16;
    // What a stream of text redraws: thirty pictures a second read as smoothly as sixty, for
    // half the painting.
    static constexpr int kStreamFrameMs = 33;
    static constexpr int kQuietMs = 2;

    // frameMs other than a frame is for the tests.
    FrameThrottle(std::function<void()> update, QObject* parent, int frameMs = kFrameMs);

    void request();
    // Runs a merged request now, if one waits.
    void flush();

private:
    // Runs the merged request and opens a new frame.
    void runMerged();

    std::function<void()> update_;
    QTimer frame_;
    QTimer quiet_;
    bool pending_ = false;
    QElapsedTimer sinceRequest_;
    int quietMs_ = kQuietMs;
    // A request came since the quiet spell began, so the input has not stopped yet.
    bool heardMore_ = false;
};
