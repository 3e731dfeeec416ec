/*
 * Paints a PinLamp as a circle centred in the widget. setState stores the state and duty and asks
 * for a repaint only when either changed, and paintEvent chooses a ring, a lit or dark fill, or a
 * fill mixed by the duty.
 */
#include <vessik/pinlamp.h>

#include <ui/colourvalues.h>

#include <QPainter>

namespace {

const QColor kLit(0xFF, 0x5A, 0x1E);
const QColor kDark(0x5A, 0x1E, 0x0A);
const QColor kRing(0x90, 0x90, 0x90);

} // namespace

PinLamp::PinLamp(QWidget* parent)
    : QWidget(parent) {
    // The lamp cannot shrink below its 18×18 hint.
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
    // Two pixels each side leave room for the pen; a 30×18 widget gives side 14, placed at x 8 and
    // y 2.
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
        // As bright as the duty makes it look, never as dark as Low.
        const double light = 0.35 + 0.65 * qBound(0.0, duty_, 1.0);
        painter.setPen(QPen(kLit, 1, Qt::DashLine));
        painter.setBrush(mixedColour(kDark, kLit, light));
        painter.drawEllipse(lamp);
        return;
    }
    }
}
