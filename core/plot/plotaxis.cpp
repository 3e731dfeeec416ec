/*
 * Picks round values for an axis's marks, writes each one with the decimals its step needs, and
 * widens a data range so the curve keeps off the plot's edges.
 */
#include <core/plot/plotaxis.h>

#include <algorithm>
#include <cmath>

AxisMarks axisMarks(double low, double high, int maxMarks) {
    AxisMarks marks;
    if (!(high > low) || maxMarks < 1 || !std::isfinite(high - low))
        return marks;
    const double rough = (high - low) / maxMarks;
    // For 0 to 7 with 5 marks, rough is 1.4 and power is 1; factor 2 is the first to reach 1.4, so
    // the step is 2 and the marks are 0, 2, 4 and 6.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    marks.step = step;
    for (double n = std::ceil(low / step); n * step <= high + step * 1e-9; n += 1) {
        // Zero as such, not as -0 or 1e-17 left over from the sum.
        const double value = n * step;
        marks.values.append(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return marks;
}

QString axisMarkText(double value, double step) {
    // A step of 0.5 gives ceil(0.30) = 1 decimal, and a step of 2 or more gives 0; the small
    // tolerance keeps a power of ten such as 0.1 at one decimal.
    const int decimals = step > 0 ? std::max(0, int(std::ceil(-std::log10(step) - 1e-9))) : 0;
    if (std::abs(value) >= 1e7 || (value != 0 && std::abs(value) < 1e-4))
        return QString::number(value, 'g', 4);
    return QString::number(value, 'f', decimals);
}

void paddedRange(double* low, double* high) {
    if (!(*high > *low)) {
        *low -= 1;
        *high += 1;
        return;
    }
    // Values from 0 to 100 show as -5 to 105.
    const double room = (*high - *low) * 0.05;
    *low -= room;
    *high += room;
}
