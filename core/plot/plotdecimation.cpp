/*
 * Reduces the points of one series between x0 and x1 to one summary per pixel column, along the
 * seconds or the line-number axis. It starts at the series' binary-search bound for x0 and walks
 * forward until a point passes x1, keeping the neighbour on each side. It also tracks the overall
 * value range.
 */
#include <core/plot/plotdecimation.h>

#include <algorithm>
#include <limits>

DecimatedSeries decimate(const PlotSeries& series, PlotAxis axis, double x0, double x1,
                         int columns) {
    DecimatedSeries result;
    result.low = std::numeric_limits<double>::infinity();
    result.high = -result.low;
    // No columns, or x1 below x0 or NaN, leaves no columns and low above high.
    if (columns <= 0 || !(x1 >= x0))
        return result;
    result.columns.resize(columns);
    const qsizetype first = series.lowerBound(x0, axis);
    if (first > 0)
        result.before = series.at(first - 1);
    // When x0 equals x1, perColumn is 0 and every point falls in column 0.
    const double perColumn = x1 > x0 ? columns / (x1 - x0) : 0;
    PlotColumn* cells = result.columns.data();
    double low = result.low;
    double high = result.high;
    const bool bySample = axis == PlotAxis::Samples;
    series.visitFrom(first, [&](const PlotPoint& point) {
        const double x = bySample ? double(point.sample) : point.seconds;
        // Points come in x order, so the first one past x1 ends the walk.
        if (x > x1) {
            result.after = point;
            return false;
        }
        // For x0 0, x1 10 and 5 columns, x = 3 goes to column 1, and x = 10 gives 5, clamped to
        // the last column 4.
        PlotColumn& column = cells[std::min(columns - 1, int((x - x0) * perColumn))];
        const double value = point.value;
        if (!column.filled) {
            // The column's first point sets first, last, low and high at once.
            column = {value, value, value, value, true};
        } else {
            column.last = value;
            column.low = std::min(column.low, value);
            column.high = std::max(column.high, value);
        }
        low = std::min(low, value);
        high = std::max(high, value);
        return true;
    });
    result.low = low;
    result.high = high;
    return result;
}
