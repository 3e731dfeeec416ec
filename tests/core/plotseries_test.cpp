/*
 * Exercises the store that turns read lines into named series, and what is built from it.
 * SeriesStore keeps one series per reading name, each a bounded ring of points. decimate cuts a
 * series down to pixel columns for painting, and plotCsv writes the store out as comma-separated
 * rows. Each point carries both its line's time in seconds and its sample number, and PlotAxis
 * picks which one serves as x.
 */
#include "utf8text.h"
#include <core/plot/plotcsv.h>
#include <core/plot/plotdecimation.h>
#include <core/plot/plotseries.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the number list a single line would yield, in the order given, so the store can be fed
// without parsing any text.
QList<PlotNumber> readings(std::initializer_list<std::pair<const char16_t*, double>> values) {
    QList<PlotNumber> numbers;
    for (const auto& [name, value] : values)
        numbers.append({QString::fromUtf16(name), value});
    return numbers;
}

// Reads through at(), oldest point first, which is how the ring presents its contents after it
// wraps.
QList<double> valuesOf(const PlotSeries& series) {
    QList<double> values;
    for (qsizetype i = 0; i < series.size(); ++i)
        values << series.at(i).value;
    return values;
}

} // namespace

// A series is created the first time its name is seen, and series keep that order. The line
// counter advances on each addLine, so RSSI's second point comes from the third line and has
// sample 2, while LQI's only point has sample 1.
TEST(SeriesStore, KeepsEachNameAsASeriesInTheOrderNamesCame) {
    SeriesStore store;
    store.addLine(0.5, readings({{u"RSSI", -71}, {u"LQI", 140}}));
    store.addLine(1.0, readings({{u"LQI", 141}}));
    store.addLine(1.5, readings({{u"温度", 23.5}, {u"RSSI", -70}}));
    ASSERT_EQ(store.seriesCount(), 3);
    EXPECT_EQ(store.series(0).name(), u"RSSI"_s);
    EXPECT_EQ(store.series(1).name(), u"LQI"_s);
    EXPECT_EQ(store.series(2).name(), u"温度"_s);
    EXPECT_EQ(valuesOf(store.series(0)), QList<double>({-71, -70}));
    // Each point knows its line: by time and by the line's number.
    EXPECT_EQ(store.series(0).last().sample, 2);
    EXPECT_EQ(store.series(0).last().seconds, 1.5);
    EXPECT_EQ(store.series(1).last().sample, 1);
}

// With a capacity of 4, ten lines leave only the values 6..9. lowerBound gives the index of the
// first point not below x: 7 by sample is index 1, and 7.5 falls between 7 and 8, giving 2.
// Anything past the end gives the size, 4, and anything before the start gives 0.
TEST(SeriesStore, KeepsTheLatestPointsOnly) {
    SeriesStore store(4);
    for (int n = 0; n < 10; ++n)
        store.addLine(n, readings({{u"a", double(n)}}));
    EXPECT_EQ(valuesOf(store.series(0)), QList<double>({6, 7, 8, 9}));
    EXPECT_EQ(store.series(0).lowerBound(7, PlotAxis::Samples), 1);
    EXPECT_EQ(store.series(0).lowerBound(7.5, PlotAxis::Seconds), 2);
    EXPECT_EQ(store.series(0).lowerBound(100, PlotAxis::Seconds), 4);
    EXPECT_EQ(store.series(0).lowerBound(-1, PlotAxis::Seconds), 0);
    // Cut down for painting, the ring reads oldest first across its wrap, from any start.
    for (const double from : {6.0, 8.0}) {
        // From 6, the range 6..9 over 4 columns puts one point in each column. From 8, the first
        // column holds 8, the last holds 9, and the two between stay unfilled, shown here as -1.
        const DecimatedSeries d = decimate(store.series(0), PlotAxis::Seconds, from, 9, 4);
        QList<double> firsts;
        for (const PlotColumn& c : d.columns)
            firsts << (c.filled ? c.first : -1);
        EXPECT_EQ(firsts, from == 6 ? QList<double>({6, 7, 8, 9}) : QList<double>({8, -1, -1, 9}));
    }
}

// countLine advances the line number without storing a point, so the fourth line lands at sample
// 3. clear resets both the series and the line count, so xRange reports false and the next point
// starts again at sample 0.
TEST(SeriesStore, CountsLinesWhoseReadingsAreNotKeptAndForgetsAllOnClear) {
    SeriesStore store;
    store.addLine(0, readings({{u"a", 1}}));
    store.countLine();
    store.countLine();
    store.addLine(3, readings({{u"a", 2}}));
    EXPECT_EQ(store.lineCount(), 4);
    EXPECT_EQ(store.series(0).last().sample, 3);
    double first = 0, last = 0;
    ASSERT_TRUE(store.xRange(PlotAxis::Samples, &first, &last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);

    store.clear();
    EXPECT_EQ(store.seriesCount(), 0);
    EXPECT_EQ(store.lineCount(), 0);
    EXPECT_FALSE(store.xRange(PlotAxis::Seconds, &first, &last));
    store.addLine(0, readings({{u"b", 1}}));
    EXPECT_EQ(store.series(0).name(), u"b"_s);
    EXPECT_EQ(store.series(0).last().sample, 0);
}

// Names past kMostSeries are dropped rather than replacing a series already held, and readings for
// names already held keep being appended.
TEST(SeriesStore, PassesOverNamesBeyondTheLastSeries) {
    SeriesStore store;
    for (qsizetype n = 0; n < SeriesStore::kMostSeries + 3; ++n)
        store.addLine(0, {{QString::number(n), 1}});
    EXPECT_EQ(store.seriesCount(), SeriesStore::kMostSeries);
    // Those it has go on.
    store.addLine(1, {{u"0"_s, 2}});
    EXPECT_EQ(store.series(0).last().value, 2);
}

// Seven points over x 0..6 fall into 3 columns. Each column records its first and last value in
// order, plus its lowest and highest, so {9,4} gives first 9, last 4, low 4 and high 9. The
// overall low and high span all columns. The window covers every point, so there is no neighbour
// before it or after it.
TEST(PlotDecimation, EachColumnHoldsItsFirstLastLowestAndHighest) {
    SeriesStore store;
    const double values[] = {5, 1, 9, 4, 7, 7, 2};
    for (int n = 0; n < 7; ++n)
        store.addLine(n, readings({{u"a", values[n]}}));
    // x 0..6 over 3 columns of 2: {0,1} {2,3} {4,5,6}.
    const DecimatedSeries d = decimate(store.series(0), PlotAxis::Seconds, 0, 6, 3);
    ASSERT_EQ(d.columns.size(), 3);
    const auto expect = [](const PlotColumn& c, double first, double last, double low,
                           double high) {
        EXPECT_TRUE(c.filled);
        EXPECT_EQ(c.first, first);
        EXPECT_EQ(c.last, last);
        EXPECT_EQ(c.low, low);
        EXPECT_EQ(c.high, high);
    };
    expect(d.columns[0], 5, 1, 1, 5);
    expect(d.columns[1], 9, 4, 4, 9);
    expect(d.columns[2], 7, 2, 2, 7);
    EXPECT_EQ(d.low, 1);
    EXPECT_EQ(d.high, 9);
    EXPECT_FALSE(d.before);
    EXPECT_FALSE(d.after);
}

// Points sit at samples 0..9 and at seconds 0, 10, …, 90. The sample window 3..5.5 holds samples
// 3, 4 and 5, and keeps samples 2 and 6 as neighbours so the line can run out to the window's
// edges. The seconds window 41..49 holds no point, and there low stays above high.
TEST(PlotDecimation, AWindowKeepsTheNeighboursOutsideItAndEmptyColumns) {
    SeriesStore store;
    for (int n = 0; n < 10; ++n)
        store.addLine(n * 10, readings({{u"a", double(n)}}));
    // Samples 3 to 5.5 over 5 columns: three filled, two empty between them.
    const DecimatedSeries d = decimate(store.series(0), PlotAxis::Samples, 3, 5.5, 5);
    ASSERT_TRUE(d.before && d.after);
    EXPECT_EQ(d.before->sample, 2);
    EXPECT_EQ(d.after->sample, 6);
    int filled = 0;
    for (const PlotColumn& c : d.columns)
        filled += c.filled;
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(d.low, 3);
    EXPECT_EQ(d.high, 5);
    // A window with no point in it still has the neighbours to draw a line between.
    const DecimatedSeries gap = decimate(store.series(0), PlotAxis::Seconds, 41, 49, 10);
    EXPECT_TRUE(gap.before && gap.after);
    EXPECT_GT(gap.low, gap.high);
}

// Each kept line becomes one row: the time with three decimals, then one field per series in
// creation order, left empty where that line had no reading. The line that was only counted adds
// no row, and a name containing a comma is quoted in the header.
TEST(PlotCsv, OneRowPerLineWithAColumnPerSeries) {
    SeriesStore store;
    store.addLine(0.25, readings({{u"RSSI", -71}, {u"LQI", 140}}));
    store.countLine(); // paused: nothing kept, no row
    store.addLine(1.5, readings({{u"LQI", 141.5}}));
    store.addLine(2, readings({{u"温度, 外", 23.5}, {u"RSSI", -70}}));
    const QByteArray expected = "time,RSSI,LQI,\"温度, 外\"\r\n"
                                "0.250,-71,140,\r\n"
                                "1.500,,141.5,\r\n"
                                "2.000,-70,,23.5\r\n";
    EXPECT_EQ(plotCsv(store).toStdString(), expected.toStdString());
}

TEST(PlotCsv, HoldsWhatTheSeriesStillHoldAndOnlyAHeaderWhenEmpty) {
    SeriesStore store(2);
    for (int n = 0; n < 4; ++n)
        store.addLine(n, readings({{u"a", double(n)}}));
    EXPECT_EQ(plotCsv(store).toStdString(), "time,a\r\n2.000,2\r\n3.000,3\r\n");
    EXPECT_EQ(plotCsv(SeriesStore()).toStdString(), "time\r\n");
}

// A field is quoted when it holds a comma, a quote or a leading space, and any inner quotes are
// doubled. Non-ASCII text alone does not force quotes.
TEST(PlotCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        QString text;
        QString field;
    };
    const Case cases[] = {
        {u"RSSI"_s, u"RSSI"_s},
        {u"a,b"_s, u"\"a,b\""_s},
        {u"say \"hi\""_s, u"\"say \"\"hi\"\"\""_s},
        {u" lead"_s, u"\" lead\""_s},
        {u"温度"_s, u"温度"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(csvField(c.text)), utf8(c.field));
}
