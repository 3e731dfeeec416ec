#pragma once

#include <QList>
#include <QString>

// The marks along an axis: round values (1, 2 or 5 times a power of ten apart) from low to high,
// at most about maxMarks of them.
struct AxisMarks {
    QList<double> values;
    double step = 0;
};
AxisMarks axisMarks(double low, double high, int maxMarks);

// A mark's value with as many decimals as the step between marks needs: "0.5", "1500", "-3".
QString axisMarkText(double value, double step);

// The range an axis shows for values from low to high: a little room above and below so the
// curve does not run along the edge, and a range of 2 around a value that never changes.
void paddedRange(double* low, double* high);
