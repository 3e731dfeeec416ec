#include <ui/framethrottle.h>

#include <utility>

FrameThrottle::FrameThrottle(std::function<void()> update, QObject* parent)
    : QObject(parent)
    , update_(std::move(update)) {
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, [this] {
        if (pending_) {
            pending_ = false;
            update_();
            frame_.start();
        }
    });
}

void FrameThrottle::request() {
    if (frame_.isActive()) {
        pending_ = true;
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
