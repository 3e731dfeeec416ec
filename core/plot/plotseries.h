#pragma once

#include <core/plot/plotnumbers.h>

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// One reading as it is kept: when its line came and which line it was.
struct PlotPoint {
    // Seconds since the plot was started or cleared.
    double seconds = 0;
    // The line's number among the lines counted since then, from 0.
    qint64 sample = 0;
    double value = 0;
};

// What the x axis counts.
enum class PlotAxis { Seconds, Samples };

inline double xOf(const PlotPoint& point, PlotAxis axis) {
    return axis == PlotAxis::Seconds ? point.seconds : double(point.sample);
}

// The readings of one series, oldest first. It keeps the latest `capacity` of them: a module that
// prints for days never grows the program past that.
class PlotSeries {
public:
    PlotSeries(QString name, qsizetype capacity);

    const QString& name() const { return name_; }
    qsizetype size() const { return qsizetype(points_.size()); }
    bool isEmpty() const { return points_.empty(); }
    // The index-th oldest point kept.
    const PlotPoint& at(qsizetype index) const {
        const size_t slot = head_ + size_t(index);
        return points_[slot < points_.size() ? slot : slot - points_.size()];
    }
    const PlotPoint& last() const { return at(size() - 1); }

    void append(const PlotPoint& point);

    // The first point whose x is not below x (size() when there is none); the points are in
    // order on both axes.
    qsizetype lowerBound(double x, PlotAxis axis) const;

    // Calls visit(point) for the points from the index-th oldest on, in order, while it returns
    // true. Memory is walked in at most two runs: a repaint goes through every point kept.
    template <typename Visit> void visitFrom(qsizetype index, Visit visit) const {
        const PlotPoint* data = points_.data();
        const size_t count = points_.size();
        const size_t older = count - head_; // the run from head_ to the end holds the oldest
        size_t from = size_t(index);
        if (from < older) {
            for (const PlotPoint* p = data + head_ + from; p != data + count; ++p) {
                if (!visit(*p))
                    return;
            }
            from = older;
        }
        for (const PlotPoint* p = data + (from - older); p < data + head_; ++p) {
            if (!visit(*p))
                return;
        }
    }

private:
    QString name_;
    size_t capacity_;
    std::vector<PlotPoint> points_;
    // Where the oldest point is once the ring is full.
    size_t head_ = 0;
};

// Every series of a plot, in the order their names first came. Lines come in one at a time; a
// line counts whether its readings are kept or not (a paused plot counts on).
class SeriesStore {
public:
    static constexpr qsizetype kPointsPerSeries = 100'000;
    // More series than a legend can tell apart are passed over.
    static constexpr qsizetype kMostSeries = 16;

    explicit SeriesStore(qsizetype pointsPerSeries = kPointsPerSeries);

    // Keeps a line's readings, at the given seconds since the start.
    void addLine(double seconds, const QList<PlotNumber>& numbers);
    // Counts a line whose readings are not kept.
    void countLine() { ++lines_; }
    qint64 lineCount() const { return lines_; }

    qsizetype seriesCount() const { return series_.size(); }
    const PlotSeries& series(qsizetype index) const { return series_[index]; }
    // The range of x over every point kept; false when there is none.
    bool xRange(PlotAxis axis, double* first, double* last) const;

    void clear();

private:
    qsizetype capacity_;
    QList<PlotSeries> series_;
    QHash<QString, qsizetype> indexOfName_;
    qint64 lines_ = 0;
};
