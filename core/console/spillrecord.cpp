/*
 * Writes and reads the session file's records, and tells its files by name and by age. The time
 * goes out through localClockText and comes back through readClockText, at fixed offsets. A
 * kNoTime line is written as "-", which reads back as kNoTime because it is not 23 characters
 * long.
 */
#include <core/console/spillrecord.h>

#include <core/console/arrivalstamp.h>
#include <core/console/consolelines.h>

#include <QDate>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

QByteArray spillRecord(qint64 localMs, QStringView text) {
    QByteArray record =
        localMs == ConsoleLines::kNoTime ? QByteArray("-") : localClockText(localMs);
    record += '\t';
    // Blanking starts after the TAB, so only the line's own breaks are replaced. In UTF-8 the CR
    // and LF bytes never occur inside a multibyte sequence.
    const qsizetype at = record.size();
    record += text.toUtf8();
    for (qsizetype i = at; i < record.size(); ++i) {
        if (record[i] == '\n' || record[i] == '\r')
            record[i] = ' ';
    }
    record += '\n';
    return record;
}

namespace {

int number(QByteArrayView digits) {
    // Returns -1 on any non-digit; as a month, day or time field, that value makes the QDate or
    // QTime invalid.
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

qint64 readClockText(QByteArrayView text) {
    if (text.size() != 23)
        return ConsoleLines::kNoTime;
    const QDate date(number(text.sliced(0, 4)), number(text.sliced(5, 2)),
                     number(text.sliced(8, 2)));
    const QTime time(number(text.sliced(11, 2)), number(text.sliced(14, 2)),
                     number(text.sliced(17, 2)), number(text.sliced(20, 3)));
    if (!date.isValid() || !time.isValid())
        return ConsoleLines::kNoTime;
    // Days since 1970 times 86,400,000, plus the time of day, with no time zone applied, since the
    // stamp is already local wall clock. Example: 1970-01-02 00:00:00.001 gives 86400001.
    return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86'400'000 +
           time.msecsSinceStartOfDay();
}

} // namespace

SpillLine readSpillRecord(QByteArrayView record) {
    // The split is at the first TAB, so a TAB within the line stays in its text. A record without
    // a TAB is all text and has no time.
    const qsizetype tab = record.indexOf('\t');
    if (tab < 0)
        return {ConsoleLines::kNoTime, QString::fromUtf8(record)};
    return {readClockText(record.first(tab)), QString::fromUtf8(record.sliced(tab + 1))};
}

QString spillFileName(qint64 processId, const QDateTime& started) {
    return u"console-%1-%2.txt"_s.arg(started.toString(u"yyyyMMdd-HHmmss"_s)).arg(processId);
}

bool isSpillFileName(const QString& name) {
    static const QRegularExpression pattern(u"^console-\\d{8}-\\d{6}-\\d+\\.txt$"_s);
    return pattern.match(name).hasMatch();
}

bool isStaleSpillFile(const QDateTime& lastModified, const QDateTime& now) {
    // A file is stale only when more than kSpillFileKeptDays have passed since its last change;
    // exactly that long is not yet stale.
    return lastModified.addDays(kSpillFileKeptDays) < now;
}
