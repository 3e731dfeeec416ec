/*
 * Places one sunken plain-text label per given width side by side, starting at x = 0, each at its
 * own width and the widget's full height.
 */
#include <ui/statuspanels.h>

#include <numeric>

StatusPanels::StatusPanels(const QList<int>& widths, QWidget* parent)
    : QWidget(parent)
    , widths_(widths) {
    for (qsizetype i = 0; i < widths.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        panels_ << label;
    }
}

QSize StatusPanels::sizeHint() const {
    const int height = panels_.isEmpty() ? 0 : panels_.first()->sizeHint().height();
    // The width is the sum of the panel widths; for example, widths 100, 200 and 50 give 350.
    return {std::accumulate(widths_.begin(), widths_.end(), 0), height};
}

QSize StatusPanels::minimumSizeHint() const {
    // A minimum width of zero lets the window shrink below that sum, so panels past the right edge
    // are clipped.
    return {0, sizeHint().height()};
}

void StatusPanels::resizeEvent(QResizeEvent*) {
    int x = 0;
    for (qsizetype i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(x, 0, widths_[i], height());
        x += widths_[i];
    }
}
