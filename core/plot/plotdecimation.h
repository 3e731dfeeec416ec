#pragma once

#include <core/plot/plotseries.h>

#include <QList>

#include <optional>

// What a series shows in one pixel column: its first and last value there and the range between.
struct PlotColumn {
    double first = 0;
    double last = 0;
    double low = 0;
    double high = 0;
    bool filled = false;
};

// A series cut down to the plot's width: however many points fall in a column, it draws as one
// stroke from its lowest to its highest value, so painting costs the width, not the points.
struct DecimatedSeries {
    QList<PlotColumn> columns;
    // The nearest points outside the range, so the curve runs on to the plot's edges.
    std::optional<PlotPoint> before;
    std::optional<PlotPoint> after;
    // The range of the values in the columns; low is above high when none is filled.
    double low = 0;
    double high = 0;
};

// The points of series with x from x0 to x1, in `columns` equal columns (column c covers
// [x0 + c·w, x0 + (c+1)·w), the last one includes x1).
DecimatedSeries decimate(const PlotSeries& series, PlotAxis axis, double x0, double x1,
                         int columns);
