#include <core/plot/plotdecimation.h>

#include <algorithm>
#include <limits>

DecimatedSeries decimate(const PlotSeries& series, PlotAxis axis, double x0, double x1,
                         int columns) {
    DecimatedSeries result;
    result.low = std::numeric_limits<double>::infinity();
    result.high = -result.low;
    if (columns <= 0 || !(x1 >= x0))
        return result;
    result.columns.resize(columns);
    const qsizetype first = series.lowerBound(x0, axis);
    if (first > 0)
        result.before = series.at(first - 1);
    const double perColumn = x1 > x0 ? columns / (x1 - x0) : 0;
    qsizetype index = first;
    for (; index < series.size(); ++index) {
        const PlotPoint& point = series.at(index);
        const double x = xOf(point, axis);
        if (x > x1)
            break;
        const int c = std::min(columns - 1, int((x - x0) * perColumn));
        PlotColumn& column = result.columns[c];
        const double value = point.value;
        if (!column.filled) {
            column = {value, value, value, value, true};
        } else {
            column.last = value;
            column.low = std::min(column.low, value);
            column.high = std::max(column.high, value);
        }
        result.low = std::min(result.low, value);
        result.high = std::max(result.high, value);
    }
    if (index < series.size())
        result.after = series.at(index);
    return result;
}
