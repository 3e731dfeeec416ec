#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

// When a console line came, as the console's margin shows it: "09:41:07.250".
QString arrivalStampText(const QTime& when);

// The console keeps when a line came as the local wall clock in milliseconds since 1970 (the
// time zone's offset added in), so its time of day is a remainder, not a time zone look-up.
qint64 localClockMs(const QDateTime& when);
QTime timeOfDay(qint64 localMs);
// "2026-12-13 09:41:07.250", written without QDateTime's formatting, which costs more than the
// line itself when a module streams.
QByteArray localClockText(qint64 localMs);
