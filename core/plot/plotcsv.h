#pragma once

#include <core/plot/plotseries.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The readings kept as a table for a spreadsheet: UTF-8, lines ended by CR LF, a header of "time"
// and the series' names, then one row per line that gave a reading: its seconds since the start
// and each series' value, empty where the line held none for it.
QByteArray plotCsv(const SeriesStore& store);

// One field of a CSV line, quoted when it holds a comma, a quote, a line break or blanks at an
// end.
QString csvField(const QString& text);

// The name the save dialogs propose: "Vessik-graph-20261213-094107.csv" (or ".png").
QString plotFileName(const QDateTime& when, const QString& extension);
