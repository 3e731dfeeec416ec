#pragma once

#include <core/plot/plotseries.h>

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QWidget>

// The readings of a SeriesStore drawn as curves against time or line number, with a legend of
// each series' name and latest value. It follows the newest reading, showing all that is kept,
// until the user zooms (wheel) or pans (drag); a double-click follows again. A click on a legend
// entry hides its series or shows it again. The y axis fits what is shown.
//
// Each series is cut down to one stroke per pixel column before it is drawn, so a repaint costs
// the plot's width, however many readings are kept.
class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(const SeriesStore& store, QWidget* parent = nullptr);

    void setAxis(PlotAxis axis);
    PlotAxis axis() const { return axis_; }

    bool isFollowing() const { return following_; }
    // Back to following the newest reading, the whole of what is kept in view.
    void follow();

    void setSeriesHidden(const QString& name, bool hidden);
    bool isSeriesHidden(const QString& name) const { return hidden_.contains(name); }

    // The store was emptied: nothing hidden, following again.
    void storeCleared();

    // The x range in view; false while nothing is kept.
    bool shownRange(double* x0, double* x1) const;
    // Where the legend shows a series' entry, as last painted (empty when not shown).
    QRect legendEntryRect(qsizetype index) const;

    QSize sizeHint() const override { return {720, 400}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

Q_SIGNALS:
    // The user hid or showed a series, or zoomed, panned or went back to following.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect plotArea() const;
    void paintLegend(QPainter& painter, const QRect& area);
    void setRange(double x0, double x1);

    const SeriesStore& store_;
    PlotAxis axis_ = PlotAxis::Seconds;
    bool following_ = true;
    // The range in view while not following.
    double x0_ = 0;
    double x1_ = 1;
    QSet<QString> hidden_;
    // The plot's inside, drawn anew each time; kept for its memory.
    QImage layer_;
    QList<QRect> legendRects_;
    // A drag in progress: where it began and the range then.
    bool dragging_ = false;
    int dragFromX_ = 0;
    double dragX0_ = 0;
    double dragX1_ = 0;
};
