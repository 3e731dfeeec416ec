/*
 * Tests the console's line store, the clock text it uses, and the spill files. Lines go in with a
 * time or ConsoleLines::kNoTime, are read back by index, dropped from the front, edited in the
 * middle and cleared. The spill tests check that a record made by spillRecord reads back through
 * readSpillRecord once its newline is chopped off. They also check how session files are named and
 * when one counts as old.
 */
#include <core/console/arrivalstamp.h>
#include <core/console/consolelines.h>
#include <core/console/spillrecord.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Collects every line's text in index order, so a whole store can be compared with one
// QStringList.
QStringList textsOf(const ConsoleLines& lines) {
    QStringList texts;
    for (qsizetype i = 0; i < lines.size(); ++i)
        texts << lines.text(i).toString();
    return texts;
}

// Line n gets the text "n" and the time n, so any index can be checked against its own number.
ConsoleLines numbered(int count) {
    ConsoleLines lines;
    for (int n = 0; n < count; ++n)
        lines.append(QString::number(n), n);
    return lines;
}

} // namespace

TEST(ConsoleLines, KeepsEachLineWithItsTimeAcrossChunks) {
    ConsoleLines lines = numbered(2000);
    ASSERT_EQ(lines.size(), 2000);
    // Indices on either side of 512 and 1024, plus the first and the last, so each line is checked
    // with its own time.
    for (const int n : {0, 511, 512, 1023, 1999}) {
        EXPECT_EQ(lines.text(n), QString::number(n));
        EXPECT_EQ(lines.time(n), n);
    }
    lines.append(u"温度 23.5℃"_s, ConsoleLines::kNoTime);
    EXPECT_EQ(lines.text(2000), u"温度 23.5℃"_s);
    EXPECT_EQ(lines.time(2000), ConsoleLines::kNoTime);
}

// The oldest lines leave from the front, whole chunks or part of one; what stays reads the same.
TEST(ConsoleLines, OldestLinesLeaveFromTheFront) {
    // Drop counts below, at and just past 512, plus one that leaves a single line. Dropping 513,
    // for example, leaves 1487 lines with "513" at index 0.
    for (const int drop : {1, 511, 512, 513, 1500, 1999}) {
        SCOPED_TRACE(drop);
        ConsoleLines lines = numbered(2000);
        lines.removeFirst(drop);
        ASSERT_EQ(lines.size(), 2000 - drop);
        EXPECT_EQ(lines.text(0), QString::number(drop));
        EXPECT_EQ(lines.time(lines.size() - 1), 1999);
        // Appending after a drop must still add behind the last kept line, "1999".
        lines.append(u"next"_s, 5);
        EXPECT_EQ(lines.text(lines.size() - 1), u"next"_s);
        EXPECT_EQ(lines.text(lines.size() - 2), u"1999"_s);
    }
    ConsoleLines lines = numbered(3);
    // Asking to drop more lines than the store holds empties it instead of failing.
    lines.removeFirst(10);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(ConsoleLines, EditsInTheMiddleKeepTheRestInOrder) {
    ConsoleLines lines = numbered(5);
    lines.removeFirst(1); // the first chunk starts part way
    lines.setText(1, u"two, typed over"_s);
    lines.insert(0, u"inserted"_s, ConsoleLines::kNoTime);
    // After the insert the lines are inserted, 1, typed-over, 3, 4, so remove(3) takes "3" and
    // remove(0, 1) takes the inserted line.
    lines.remove(3);
    lines.remove(0, 1);
    EXPECT_EQ(textsOf(lines), QStringList({u"1"_s, u"two, typed over"_s, u"4"_s}));
    EXPECT_EQ(lines.time(1), 2) << "a line typed over keeps when it came";
    // A count that runs past the end removes only up to the end.
    lines.remove(1, 10);
    EXPECT_EQ(textsOf(lines), QStringList({u"1"_s}));
    // After clear the store takes appends like a new one.
    lines.clear();
    EXPECT_TRUE(lines.isEmpty());
    lines.append(u"again"_s, 1);
    EXPECT_EQ(textsOf(lines), QStringList({u"again"_s}));
}

TEST(ConsoleTimes, LocalClockReadsAsDateAndTimeOfDay) {
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 41, 7, 250));
    // A local wall-clock reading turned into milliseconds must give back the same time of day and
    // text. Zero formats as the start of 1970.
    const qint64 local = localClockMs(when);
    EXPECT_EQ(timeOfDay(local), QTime(9, 41, 7, 250));
    EXPECT_EQ(localClockText(local), QByteArray("2026-12-13 09:41:07.250"));
    EXPECT_EQ(localClockText(0), QByteArray("1970-01-01 00:00:00.000"));
}

TEST(SpillRecord, ALineAndItsTimeComeBackAsTheyWent) {
    const qint64 when = localClockMs(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 999)));
    struct Case {
        qint64 time;
        QString text;
        QByteArray record;
        QString readBack;
    };
    // A record is the formatted time ("-" for kNoTime), a tab, the text and a newline. A tab
    // inside the text stays, while CR and LF each become a space, so "a\r\nb" reads back as "a
    // b".
    const Case cases[] = {
        {when, u"12, 34"_s, "2026-12-13 23:59:59.999\t12, 34\n", u"12, 34"_s},
        {ConsoleLines::kNoTime, u">LIST"_s, "-\t>LIST\n", u">LIST"_s},
        {when, u"温度\t23℃"_s, "2026-12-13 23:59:59.999\t温度\t23℃\n"_ba, u"温度\t23℃"_s},
        {when, u"a\r\nb"_s, "2026-12-13 23:59:59.999\ta  b\n", u"a  b"_s},
        {when, QString(), "2026-12-13 23:59:59.999\t\n", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QByteArray record = spillRecord(c.time, c.text);
        EXPECT_EQ(record, c.record);
        // The reader gets the record without its final newline.
        const SpillLine line = readSpillRecord(QByteArrayView(record).chopped(1));
        EXPECT_EQ(line.time, c.time);
        EXPECT_EQ(line.text, c.readBack);
    }
}

TEST(SpillRecord, SessionFilesAreNamedAndAgedOut) {
    const QDateTime started(QDate(2026, 12, 13), QTime(9, 41, 7));
    // The name holds the start date and time to the second and the number given:
    // console-20261213-094107-4711.txt.
    const QString name = spillFileName(4711, started);
    EXPECT_EQ(name, u"console-20261213-094107-4711.txt"_s);
    EXPECT_TRUE(isSpillFileName(name));
    EXPECT_FALSE(isSpillFileName(u"console-notes.txt"_s));
    EXPECT_FALSE(isSpillFileName(name + u".lock"_s));
    // A file is old only after more than seven days: exactly seven days is kept, and one second
    // more is not.
    EXPECT_FALSE(isStaleSpillFile(started, started.addDays(7)));
    EXPECT_TRUE(isStaleSpillFile(started, started.addDays(7).addSecs(1)));
}
