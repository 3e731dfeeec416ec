#pragma once

#include <QtGlobal>

// When bytes sent one after the other over a serial line have fully arrived. Each byte takes ten
// bit times (a start bit, eight data bits, a stop bit). The clock counts whole milliseconds, so
// each byte's end is reckoned from the start of the line's busy spell and rounded only once, to
// the nearest millisecond: at 115200 baud 11,520 bytes take one second, not one millisecond each,
// and a byte is never more than half a millisecond early or late, so rounding adds no delay to
// each answer that a real line would not have.
class LineTiming {
public:
    // A baud rate of zero or below paces nothing: every byte arrives when it is ready.
    explicit LineTiming(int baud);

    bool isPaced() const { return baud_ > 0; }
    // When a byte ready at readyMs has fully arrived, after the bytes before it: in whole
    // milliseconds, to the nearest. The ready times never go backwards.
    qint64 arrivalMs(qint64 readyMs);
    // The bytes on the line are gone (taken or discarded): the next one starts a new spell.
    void clear() { bytes_ = 0; }

private:
    qint64 endUs(qint64 bytes) const;

    int baud_;
    qint64 startUs_ = 0;
    qint64 bytes_ = 0;
};
