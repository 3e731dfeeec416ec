/*
 * Stores each series as a ring of points and keeps every series of a plot by name. A series grows
 * until it reaches its capacity, then overwrites its oldest point. SeriesStore gives each line a
 * line number, routes its readings to the series of the same name, and creates a series the first
 * time a name appears.
 */
#include <core/plot/plotseries.h>

#include <algorithm>
#include <limits>

PlotSeries::PlotSeries(QString name, qsizetype capacity)
    : name_(std::move(name))
    , capacity_(size_t(std::max<qsizetype>(capacity, 1))) {}

void PlotSeries::append(const PlotPoint& point) {
    if (points_.size() < capacity_) {
        // Grown as readings come, so a series of a few points costs a few points.
        points_.push_back(point);
        return;
    }
    // With capacity 3, a fourth point replaces slot 0 and head_ moves to 1, so at(0) is the second
    // point appended.
    points_[head_] = point;
    head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
}

qsizetype PlotSeries::lowerBound(double x, PlotAxis axis) const {
    qsizetype low = 0;
    qsizetype high = size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        // The binary search relies on the points being in order along the axis.
        if (xOf(at(middle), axis) < x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

SeriesStore::SeriesStore(qsizetype pointsPerSeries)
    : capacity_(pointsPerSeries) {}

void SeriesStore::addLine(double seconds, const QList<PlotNumber>& numbers) {
    // The line number advances even when the line holds no readings.
    const qint64 sample = lines_++;
    for (const PlotNumber& number : numbers) {
        auto found = indexOfName_.constFind(number.name);
        if (found == indexOfName_.cend()) {
            // Readings with a name beyond kMostSeries are dropped, but their line still counts.
            if (series_.size() >= kMostSeries)
                continue;
            // The index is taken before the append, so it is the new series' place.
            found = indexOfName_.insert(number.name, series_.size());
            series_.append(PlotSeries(number.name, capacity_));
        }
        series_[*found].append({seconds, sample, number.value});
    }
}

bool SeriesStore::xRange(PlotAxis axis, double* first, double* last) const {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const PlotSeries& series : series_) {
        if (series.isEmpty())
            continue;
        // Points are in order, so each series' first and last point give its x range.
        low = std::min(low, xOf(series.at(0), axis));
        high = std::max(high, xOf(series.last(), axis));
    }
    // With no points, low stays at infinity above high, and first and last are left untouched.
    if (low > high)
        return false;
    *first = low;
    *last = high;
    return true;
}

void SeriesStore::clear() {
    series_.clear();
    indexOfName_.clear();
    lines_ = 0;
}
