#include <ui/framethrottle.h>

#include <algorithm>
#include <utility>

FrameThrottle::FrameThrottle(std::function<void()> update, QObject* parent, int frameMs)
    : QObject(parent)
    , update_(std::move(update)) {
    frame_.setSingleShot(true);
    frame_.setInterval(frameMs);
    connect(&frame_, &QTimer::timeout, this, &FrameThrottle::runMerged);
    // The quiet spell is checked once per spell, not restarted by every request: a flood makes
    // thousands of them.
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (heardMore_) {
            heardMore_ = false;
            quiet_.start(quietMs_);
            return;
        }
        runMerged();
    });
}

void FrameThrottle::runMerged() {
    if (!pending_)
        return;
    pending_ = false;
    update_();
    frame_.start();
}

void FrameThrottle::request() {
    // A spell is quiet when it lasts twice the last gap between requests: a module printing a
    // line every few milliseconds has not stopped after each of them.
    const qint64 gap = sinceRequest_.isValid() ? sinceRequest_.restart() : 0;
    if (!sinceRequest_.isValid())
        sinceRequest_.start();
    quietMs_ = int(std::clamp<qint64>(2 * gap, kQuietMs, frame_.interval()));
    if (frame_.isActive()) {
        pending_ = true;
        if (quiet_.isActive())
            heardMore_ = true;
        else
            quiet_.start(quietMs_);
        return;
    }
    update_();
    frame_.start();
}

void FrameThrottle::flush() {
    if (!pending_)
        return;
    pending_ = false;
    update_();
}
