#include <viewer/captionbutton.h>

#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Room between the caption and the button's contents edge, on each side.
constexpr int kCaptionPadding = 3;

} // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // A push button keeps at least its preferred width; this one may give some up.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize CaptionButton::sizeHint() const {
    const int height = QPushButton::sizeHint().height();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 100, height);
    // The style draws the caption inside its contents rectangle; what lies outside is frame.
    const int frame = option.rect.width() -
                      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    const int caption = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    // A one-character caption still gets a square button to aim at.
    return {std::max(caption + 2 * kCaptionPadding + frame, height), height};
}

QSize CaptionButton::minimumSizeHint() const {
    const int height = sizeHint().height();
    return {height, height};
}
