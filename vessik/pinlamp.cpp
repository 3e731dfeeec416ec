#include <vessik/pinlamp.h>

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kLit(0xFF, 0x5A, 0x1E);
const QColor kDark(0x5A, 0x1E, 0x0A);
const QColor kRing(0x90, 0x90, 0x90);

} // namespace

PinLamp::PinLamp(QWidget* parent)
    : QWidget(parent) {
    setMinimumSize(sizeHint());
}

void PinLamp::setState(State state, double duty) {
    if (state == state_ && duty == duty_) {
        return;
    }
    state_ = state;
    duty_ = duty;
    update();
}

void PinLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 4;
    const QRectF lamp((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    switch (state_) {
    case State::Input:
        painter.setPen(QPen(kRing, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(lamp);
        return;
    case State::Low:
    case State::High:
        painter.setPen(QPen(kDark.darker(), 1));
        painter.setBrush(state_ == State::High ? kLit : kDark);
        painter.drawEllipse(lamp);
        return;
    case State::Pwm: {
        painter.setPen(QPen(kDark.darker(), 1));
        painter.setBrush(kDark);
        painter.drawEllipse(lamp);
        // Filled from the bottom as far as the duty goes.
        QPainterPath circle;
        circle.addEllipse(lamp);
        const double top = lamp.bottom() - lamp.height() * qBound(0.0, duty_, 1.0);
        QPainterPath level;
        level.addRect(QRectF(lamp.left(), top, lamp.width(), lamp.bottom() - top));
        painter.fillPath(circle.intersected(level), kLit);
        return;
    }
    }
}
