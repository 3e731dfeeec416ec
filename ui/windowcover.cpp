#include <ui/windowcover.h>

#include <platform/windowcoverage.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>

WindowCover::WindowCover(QWidget& window)
    : QObject(&window)
    , window_(window)
    , coverage_(std::make_unique<CoverageWatch>()) {
    window_.installEventFilter(this);
    connect(coverage_.get(), &CoverageWatch::coveredChanged, this, &WindowCover::setCovered);
    if (window_.testAttribute(Qt::WA_WState_Created))
        watchVisibility();
}

WindowCover::~WindowCover() = default;

bool WindowCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            watchVisibility();
            break;
        // Whatever the server said, a window the user works in is drawn.
        case QEvent::WindowActivate:
        case QEvent::Hide:
            setCovered(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCover::setCovered(bool covered) {
    if (covered == covered_)
        return;
    covered_ = covered;
    // Updates asked for while covered are dropped; enabling them again repaints the window whole.
    window_.setUpdatesEnabled(!covered);
}

void WindowCover::watchVisibility() {
    if (window_.testAttribute(Qt::WA_WState_Created) && window_.windowHandle())
        coverage_->watch(*window_.windowHandle());
}
