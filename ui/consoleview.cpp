#include <ui/consoleview.h>

#include <core/console/arrivalstamp.h>
#include <ui/consolestamps.h>

#include <QPainter>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

namespace {

QColor between(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

class ConsoleView::TimesMargin final : public QWidget {
public:
    explicit TimesMargin(ConsoleView& view)
        : QWidget(&view)
        , view_(view) {
        setObjectName(u"ConsoleTimesMargin"_s);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override { view_.paintTimes(event); }

private:
    ConsoleView& view_;
};

ConsoleView::ConsoleView(QWidget* parent)
    : QPlainTextEdit(parent)
    , margin_(new TimesMargin(*this)) {
    margin_->hide();
    // The margin moves with the text: scrolled along, repainted where lines changed.
    connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect& rect, int dy) {
        if (!timesShown_)
            return;
        if (dy != 0)
            margin_->scroll(0, dy);
        else
            margin_->update(0, rect.y(), margin_->width(), rect.height());
    });
}

int ConsoleView::timesWidth() const {
    return fontMetrics().horizontalAdvance(u"00:00:00.000"_s) + 10;
}

void ConsoleView::setArrivalTimesShown(bool shown) {
    if (shown == timesShown_)
        return;
    timesShown_ = shown;
    placeMargin();
}

void ConsoleView::placeMargin() {
    const int width = timesShown_ ? timesWidth() : 0;
    setViewportMargins(width, 0, 0, 0);
    const QRect contents = contentsRect();
    margin_->setGeometry(contents.left(), contents.top(), width, contents.height());
    margin_->setVisible(timesShown_);
    margin_->update();
}

void ConsoleView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeMargin();
}

void ConsoleView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeMargin();
}

void ConsoleView::paintTimes(QPaintEvent* event) {
    QPainter painter(margin_);
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    painter.fillRect(event->rect(), between(base, text, 0.12));
    painter.setPen(between(base, text, 0.6));
    painter.setFont(font());
    const int lineHeight = fontMetrics().height();
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal height = blockBoundingRect(block).height();
        if (block.isVisible() && top + height >= event->rect().top()) {
            if (const std::optional<QTime> when = arrivalTimeOf(block))
                painter.drawText(QRectF(0, top, margin_->width() - 5, lineHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, arrivalStampText(*when));
        }
        top += height;
        block = block.next();
    }
}
