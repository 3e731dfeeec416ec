#include <ui/plotview.h>

#include <core/plot/plotaxis.h>
#include <core/plot/plotdecimation.h>
#include <core/plot/plotpalette.h>
#include <core/plot/plottexts.h>
#include <ui/colourvalues.h>

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room around the plot for the marks' texts.
constexpr int kLeftRoom = 64;
constexpr int kMarkRoom = 20;
constexpr int kBottomRoom = kMarkRoom + 18;
constexpr int kTopRoom = 8;
constexpr int kRightRoom = 14;
// One notch of the wheel shows this much of the range.
constexpr double kZoomPerNotch = 0.8;

// From the values shown to the widget's pixels.
struct Mapping {
    QRectF area;
    double x0, x1, y0, y1;
    double px(double x) const { return area.left() + (x - x0) / (x1 - x0) * area.width(); }
    double py(double y) const { return area.bottom() - (y - y0) / (y1 - y0) * area.height(); }
};

struct DrawnSeries {
    qsizetype index;
    DecimatedSeries columns;
};

// One stroke per pixel column over its whole range, joined to the column before from that one's
// last value: each pixel of a dense series is drawn about once. Neighbouring columns join inside
// the stroke, a run of pixels one wide, written straight into the plot's picture; a line (across
// a gap, to a reading beyond the edges) is drawn as a line. A reading with no neighbour is a dot.
//
// Lines whose spans pass a few rows are filled by the toolkit with the help of other threads,
// and a plot redrawn many times a second would spend more in handing the work over than in the
// work.
struct Curve {
    QList<QRectF> strokes;
    QList<QLineF> lines;
    QList<QPointF> dots;
};

Curve curve(const DecimatedSeries& d, const Mapping& m, PlotAxis axis) {
    Curve drawn;
    drawn.strokes.reserve(d.columns.size());
    std::optional<QPointF> previous;
    qsizetype previousColumn = -2;
    if (d.before)
        previous = QPointF(m.px(xOf(*d.before, axis)), m.py(d.before->value));
    for (qsizetype c = 0; c < d.columns.size(); ++c) {
        const PlotColumn& column = d.columns[c];
        if (!column.filled)
            continue;
        const double left = m.area.left() + double(c);
        const QPointF first(left + 0.5, m.py(column.first));
        double top = std::min(m.py(column.high), m.py(column.low));
        double bottom = std::max(m.py(column.high), m.py(column.low));
        if (previous && previousColumn == c - 1) {
            top = std::min(top, previous->y());
            bottom = std::max(bottom, previous->y());
        } else if (previous) {
            drawn.lines << QLineF(*previous, first);
        }
        if (top != bottom || previous)
            drawn.strokes << QRectF(left, std::floor(top), 1,
                                    std::floor(bottom) - std::floor(top) + 1);
        else
            drawn.dots << first;
        previous = QPointF(left + 0.5, m.py(column.last));
        previousColumn = c;
    }
    if (d.after && previous)
        drawn.lines << QLineF(*previous, QPointF(m.px(xOf(*d.after, axis)), m.py(d.after->value)));
    return drawn;
}

// The plot's inside as pixels, in the widget's coordinates; what falls outside is left out.
class PlotLayer {
public:
    PlotLayer(QImage& image, QPoint origin)
        : image_(image)
        , origin_(origin) {}

    void row(int y, QRgb colour) {
        y -= origin_.y();
        if (y < 0 || y >= image_.height())
            return;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line, line + image_.width(), colour);
    }
    void column(int x, int top, int bottom, QRgb colour) {
        x -= origin_.x();
        top = std::max(0, top - origin_.y());
        bottom = std::min(image_.height() - 1, bottom - origin_.y());
        if (x < 0 || x >= image_.width())
            return;
        for (int y = top; y <= bottom; ++y)
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
    }

private:
    QImage& image_;
    QPoint origin_;
};

QString valueText(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

PlotView::PlotView(const SeriesStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void PlotView::setAxis(PlotAxis axis) {
    axis_ = axis;
    // A range in seconds means nothing in line numbers.
    following_ = true;
    update();
}

void PlotView::follow() {
    following_ = true;
    update();
    Q_EMIT viewChanged();
}

void PlotView::setSeriesHidden(const QString& name, bool hidden) {
    if (hidden)
        hidden_.insert(name);
    else
        hidden_.remove(name);
    update();
    Q_EMIT viewChanged();
}

void PlotView::storeCleared() {
    hidden_.clear();
    following_ = true;
    update();
}

bool PlotView::shownRange(double* x0, double* x1) const {
    if (following_ || store_.seriesCount() == 0)
        return store_.xRange(axis_, x0, x1);
    *x0 = x0_;
    *x1 = x1_;
    return true;
}

QRect PlotView::legendEntryRect(qsizetype index) const {
    return legendRects_.value(index);
}

QRect PlotView::plotArea() const {
    return rect().adjusted(kLeftRoom, kTopRoom, -kRightRoom, -kBottomRoom);
}

void PlotView::setRange(double x0, double x1) {
    if (!(x1 - x0 > 1e-9) || !std::isfinite(x1 - x0))
        return;
    following_ = false;
    x0_ = x0;
    x1_ = x1;
    update();
    Q_EMIT viewChanged();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor base = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    painter.fillRect(rect(), base);
    const QRect area = plotArea();
    if (area.width() < 8 || area.height() < 8)
        return;

    double x0 = 0, x1 = 1;
    shownRange(&x0, &x1);
    if (!(x1 > x0)) {
        x0 -= 0.5;
        x1 += 0.5;
    }
    QList<DrawnSeries> drawn;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (qsizetype s = 0; s < store_.seriesCount(); ++s) {
        const PlotSeries& series = store_.series(s);
        if (hidden_.contains(series.name()))
            continue;
        drawn.append({s, decimate(series, axis_, x0, x1, area.width())});
        low = std::min(low, drawn.last().columns.low);
        high = std::max(high, drawn.last().columns.high);
    }
    // Zoomed into a gap between readings: the line across it decides the height.
    if (low > high) {
        for (const DrawnSeries& d : drawn) {
            for (const auto& point : {d.columns.before, d.columns.after}) {
                if (point) {
                    low = std::min(low, point->value);
                    high = std::max(high, point->value);
                }
            }
        }
    }
    if (low > high) {
        low = 0;
        high = 1;
    }
    paddedRange(&low, &high);
    const Mapping m{QRectF(area), x0, x1, low, high};

    // The plot's inside is drawn pixel by pixel into a picture of its own and put on the screen
    // in one piece: a thousand strokes a picture cost more in calls than in pixels.
    if (layer_.size() != area.size())
        layer_ = QImage(area.size(), QImage::Format_RGB32);
    layer_.fill(base);
    PlotLayer inside(layer_, area.topLeft());

    // Marks, their lines across the plot and their values.
    const QRgb gridColour = mixedColour(base, ink, 40 / 255.0).rgb();
    const QFontMetrics metrics(font());
    const AxisMarks yMarks = axisMarks(low, high, std::max(2, area.height() / 36));
    const AxisMarks xMarks = axisMarks(x0, x1, std::max(2, area.width() / 90));
    for (const double value : yMarks.values) {
        const double y = m.py(value);
        inside.row(int(y), gridColour);
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, kLeftRoom - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, axisMarkText(value, yMarks.step));
    }
    for (const double value : xMarks.values) {
        const double x = m.px(value);
        inside.column(int(x), area.top(), area.bottom(), gridColour);
        painter.setPen(ink);
        painter.drawText(QRectF(x - 50, area.bottom() + 3, 100, kMarkRoom - 3),
                         Qt::AlignHCenter | Qt::AlignTop, axisMarkText(value, xMarks.step));
    }
    // What x counts, so a saved picture says it too.
    painter.drawText(
        QRect(area.left(), area.bottom() + kMarkRoom, area.width(), kBottomRoom - kMarkRoom),
        Qt::AlignHCenter | Qt::AlignVCenter,
        axis_ == PlotAxis::Seconds ? PlotTexts::kAxisSeconds : PlotTexts::kAxisSamples);
    std::optional<QPainter> onLayer;
    for (const DrawnSeries& d : drawn) {
        const QColor colour = toQColor(seriesColour(d.index));
        const Curve strokes = curve(d.columns, m, axis_);
        for (const QRectF& stroke : strokes.strokes)
            inside.column(int(stroke.left()), int(stroke.top()), int(stroke.bottom()) - 1,
                          colour.rgb());
        if (strokes.lines.isEmpty() && strokes.dots.isEmpty())
            continue;
        // Lines across gaps and lone readings: few, drawn by the painter.
        if (!onLayer) {
            onLayer.emplace(&layer_);
            onLayer->translate(-area.topLeft());
        }
        QPen pen(colour);
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
        onLayer->setPen(pen);
        onLayer->drawLines(strokes.lines);
        onLayer->drawPoints(strokes.dots.constData(), int(strokes.dots.size()));
    }
    onLayer.reset();
    painter.drawImage(area.topLeft(), layer_);
    painter.setPen(ink);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    paintLegend(painter, area);
}

void PlotView::paintLegend(QPainter& painter, const QRect& area) {
    legendRects_.clear();
    const qsizetype count = store_.seriesCount();
    if (count == 0)
        return;
    const QFontMetrics metrics(font());
    const int rowHeight = metrics.height() + 2;
    const int swatch = metrics.ascent() - 2;
    QStringList texts;
    int widest = 0;
    for (qsizetype s = 0; s < count; ++s) {
        const PlotSeries& series = store_.series(s);
        texts << series.name() + u"  "_s +
                     (series.isEmpty() ? QString() : valueText(series.last().value));
        widest = std::max(widest, metrics.horizontalAdvance(texts.last()));
    }
    const QRect box(area.left() + 8, area.top() + 8, widest + swatch + 18,
                    int(count) * rowHeight + 6);
    // Opaque, so it is filled directly (see Curve).
    painter.fillRect(box, palette().color(QPalette::Base));
    painter.setPen(
        mixedColour(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.35));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    QColor faded = palette().color(QPalette::Text);
    faded.setAlpha(110);
    for (qsizetype s = 0; s < count; ++s) {
        const QRect row(box.left(), box.top() + 3 + int(s) * rowHeight, box.width(), rowHeight);
        legendRects_ << row;
        const bool hidden = hidden_.contains(store_.series(s).name());
        const QColor colour = toQColor(seriesColour(s));
        const QRect mark(row.left() + 6, row.center().y() - swatch / 2, swatch, swatch);
        painter.setPen(colour);
        painter.setBrush(hidden ? Qt::NoBrush : QBrush(colour));
        painter.drawRect(mark);
        painter.setPen(hidden ? faded : palette().color(QPalette::Text));
        painter.drawText(row.adjusted(swatch + 12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         texts[s]);
    }
    painter.setBrush(Qt::NoBrush);
}

void PlotView::wheelEvent(QWheelEvent* event) {
    double x0 = 0, x1 = 0;
    const QRect area = plotArea();
    if (!shownRange(&x0, &x1) || !(x1 > x0) || area.width() <= 0)
        return;
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    const double factor = std::pow(kZoomPerNotch, notches);
    const double along =
        std::clamp((event->position().x() - area.left()) / double(area.width()), 0.0, 1.0);
    const double at = x0 + along * (x1 - x0);
    setRange(at - (at - x0) * factor, at + (x1 - at) * factor);
    event->accept();
}

void PlotView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    for (qsizetype s = 0; s < legendRects_.size(); ++s) {
        if (legendRects_[s].contains(event->position().toPoint())) {
            const QString& name = store_.series(s).name();
            setSeriesHidden(name, !isSeriesHidden(name));
            return;
        }
    }
    if (!shownRange(&dragX0_, &dragX1_))
        return;
    dragging_ = true;
    dragFromX_ = int(event->position().x());
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
    const int width = plotArea().width();
    if (!dragging_ || width <= 0)
        return;
    const double moved = event->position().x() - dragFromX_;
    if (moved == 0)
        return;
    const double shift = -moved * (dragX1_ - dragX0_) / width;
    setRange(dragX0_ + shift, dragX1_ + shift);
}

void PlotView::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void PlotView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click on the legend is another click there.
    for (const QRect& row : legendRects_) {
        if (row.contains(event->position().toPoint())) {
            mousePressEvent(event);
            return;
        }
    }
    follow();
}
