/*
 * Turns instants into local wall-clock milliseconds since the epoch (UTC plus the offset). It then
 * splits them into a day and a time of day without further time-zone look-ups. localClockText
 * writes "yyyy-MM-dd HH:mm:ss.zzz" into a 23-byte buffer digit by digit.
 */
#include <core/console/arrivalstamp.h>

#include <QDate>
#include <QDateTime>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

// Rounds toward minus infinity: floorDiv(-1, kDayMs) is -1, so the millisecond before the epoch
// falls on the previous day.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Writes exactly `digits` characters from the right; higher digits of value are dropped.
void putDigits(char* to, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        to[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

QString arrivalStampText(const QTime& when) {
    return when.toString(u"HH:mm:ss.zzz"_s);
}

qint64 localClockMs(const QDateTime& when) {
    return when.toMSecsSinceEpoch() + qint64(when.offsetFromUtc()) * 1000;
}

QTime timeOfDay(qint64 localMs) {
    // The remainder always lies in [0, kDayMs).
    return QTime::fromMSecsSinceStartOfDay(int(localMs - floorDiv(localMs, kDayMs) * kDayMs));
}

QByteArray localClockText(qint64 localMs) {
    const qint64 days = floorDiv(localMs, kDayMs);
    const QDate date = QDate(1970, 1, 1).addDays(days);
    int ms = int(localMs - days * kDayMs);
    // Position 10 keeps its blank as the separator between date and time.
    QByteArray text(23, ' ');
    char* t = text.data();
    // The clamp keeps the year within four digits.
    putDigits(t, std::clamp(date.year(), 0, 9999), 4);
    t[4] = '-';
    putDigits(t + 5, date.month(), 2);
    t[7] = '-';
    putDigits(t + 8, date.day(), 2);
    putDigits(t + 11, ms / 3'600'000, 2);
    ms %= 3'600'000;
    t[13] = ':';
    putDigits(t + 14, ms / 60'000, 2);
    ms %= 60'000;
    t[16] = ':';
    putDigits(t + 17, ms / 1000, 2);
    t[19] = '.';
    putDigits(t + 20, ms % 1000, 3);
    return text;
}
