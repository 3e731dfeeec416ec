/*
 * Builds a frame whose box layout lays its controls out in a row or a column, and paints the frame
 * and its direct child buttons in one colour. The window face colour returns when the colour is
 * invalid, and a width range lets a row squeeze the panel below its designed width.
 */
#include <ui/colourpanel.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>

namespace {
// The layout margin on each side, so this many pixels of the panel's colour show around the
// controls.
constexpr int kFrameWidth = 3;
} // namespace

ColourPanel::ColourPanel(Qt::Orientation orientation, QWidget* parent)
    : QFrame(parent)
    , layout_(new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                           : QBoxLayout::TopToBottom,
                             this)) {
    setAutoFillBackground(true);
    layout_->setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
    layout_->setSpacing(2);
}

void ColourPanel::addControl(QWidget* control) {
    control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout_->addWidget(control);
}

void ColourPanel::setColour(const QColor& colour) {
    colour_ = colour;
    // The application palette supplies the face colours, so an invalid colour puts back the
    // standard look instead of keeping the last colour set.
    const QPalette standard = QApplication::palette(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour.isValid() ? colour : standard.color(QPalette::Window));
    setPalette(p);
    // The buttons take the colour too, so a caption drawn in white on the red panel stays legible.
    for (auto* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        QPalette b = button->palette();
        b.setColor(QPalette::Button, colour.isValid() ? colour : standard.color(QPalette::Button));
        button->setPalette(b);
    }
}

// Read from the palette, so after an invalid colour this gives the face colour rather than the
// invalid one stored in colour_.
QColor ColourPanel::colour() const {
    return palette().color(QPalette::Window);
}

void ColourPanel::setWidthRange(int least, int designed) {
    designedWidth_ = designed;
    setMinimumWidth(least);
    setMaximumWidth(designed);
    // Preferred lets the layout shrink the panel from the maximum width down to the minimum,
    // instead of holding it at the hint.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    updateGeometry();
}

QSize ColourPanel::sizeHint() const {
    const QSize natural = QFrame::sizeHint();
    // A designed width of 0 means no range was set, so the frame's natural hint stands.
    return designedWidth_ > 0 ? QSize(designedWidth_, natural.height()) : natural;
}
