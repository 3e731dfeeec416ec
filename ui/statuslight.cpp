/*
 * Draws a circle filled with the lit or the unlit colour. flash() lights the circle and restarts a
 * single-shot timer whose timeout turns it off, so steady flashes keep it lit and it goes dark 100
 * ms after the last one.
 */
#include <ui/statuslight.h>

#include <QPainter>

namespace {
// Long enough to see a single byte go by.
constexpr int kLitMilliseconds = 100;
} // namespace

StatusLight::StatusLight(const QColor& litColour, QWidget* parent)
    : QWidget(parent)
    , litColour_(litColour)
    , unlitColour_(palette().color(QPalette::Window)) {
    off_.setSingleShot(true);
    off_.setInterval(kLitMilliseconds);
    connect(&off_, &QTimer::timeout, this, [this] { setLit(false); });
    setFixedSize(sizeHint());
}

QSize StatusLight::sizeHint() const {
    return {14, 14};
}

void StatusLight::setUnlitColour(const QColor& colour) {
    unlitColour_ = colour;
    update();
}

void StatusLight::setDriven(bool driven) {
    driven_ = driven;
    if (!driven) {
        off_.stop();
        setLit(false);
    }
}

void StatusLight::flash() {
    if (!driven_)
        return;
    setLit(true);
    // Starting a running timer restarts it, so each flash pushes the off time back.
    off_.start();
}

void StatusLight::setLit(bool lit) {
    // Equal states cause no repaint when flashes come faster than paints.
    if (lit_ == lit)
        return;
    lit_ = lit;
    update();
}

void StatusLight::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(lit_ ? litColour_ : unlitColour_);
    // The 1.5 inset keeps the antialiased one-pixel outline inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}
