/*
 * Turns a series store into CSV bytes and proposes names for saved plot files. Rows come from
 * merging every series' points by line number. Each row holds one line's seconds and, for each
 * series in order, its value or an empty field. Names and other text fields are quoted only when a
 * spreadsheet would misread them.
 */
#include <core/plot/plotcsv.h>

#include <QStringList>

#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

QString csvField(const QString& text) {
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
                        text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoted)
        return text;
    // Quotes inside are doubled: a"b becomes "a""b".
    return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"';
}

QByteArray plotCsv(const SeriesStore& store) {
    const qsizetype count = store.seriesCount();
    QStringList fields{u"time"_s};
    for (qsizetype s = 0; s < count; ++s)
        fields << csvField(store.series(s).name());
    QString text = fields.join(u',') + u"\r\n"_s;

    // Each series holds its points in line order; the rows are their merge by line.
    std::vector<qsizetype> next(size_t(count), 0);
    for (;;) {
        // Each pass takes the smallest line number among the series' next points; the maximum left
        // in place means every series is used up.
        qint64 sample = std::numeric_limits<qint64>::max();
        double seconds = 0;
        for (qsizetype s = 0; s < count; ++s) {
            const PlotSeries& series = store.series(s);
            if (next[size_t(s)] < series.size() && series.at(next[size_t(s)]).sample < sample) {
                sample = series.at(next[size_t(s)]).sample;
                seconds = series.at(next[size_t(s)]).seconds;
            }
        }
        if (sample == std::numeric_limits<qint64>::max())
            break;
        text += QString::number(seconds, 'f', 3);
        for (qsizetype s = 0; s < count; ++s) {
            text += u',';
            const PlotSeries& series = store.series(s);
            qsizetype& at = next[size_t(s)];
            if (at < series.size() && series.at(at).sample == sample)
                text += QString::number(series.at(at++).value, 'g', 15);
        }
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

QString plotFileName(const QDateTime& when, const QString& extension) {
    return u"Vessik-graph-"_s + when.toString(u"yyyyMMdd-HHmmss"_s) + u'.' + extension;
}
