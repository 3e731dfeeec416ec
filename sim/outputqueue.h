#pragma once

#include <QByteArray>

#include <deque>
#include <optional>

// The bytes the module has yet to send, each with the time it goes out. Blocks leave in the
// order they were queued, so a later answer never overtakes an earlier one.
class OutputQueue {
public:
    // A block size above zero cuts each answer into blocks of at most that many bytes, one
    // millisecond apart, the way a slow UART hands them to the host. A baud rate above zero
    // sends the bytes one after the other, each taking ten bit times on the line (a start bit,
    // eight data bits, a stop bit): a byte is due once it has fully arrived.
    OutputQueue(int blockSize, qsizetype capacity, int baud = 0);

    // Queues bytes due at dueMs (or when the last queued block is due, if that is later).
    // Bytes that would exceed the capacity are dropped, as a full transmit buffer drops them.
    void push(const QByteArray& bytes, qint64 dueMs);
    // The next block due at nowMs; all of them run together when blocks are not split.
    QByteArray takeDue(qint64 nowMs);
    std::optional<qint64> nextDueMs() const;

    qsizetype size() const { return size_; }
    bool isFull() const { return size_ >= capacity_; }
    void clear();

private:
    struct Block {
        qint64 dueMs;
        QByteArray bytes;
    };

    void pushPaced(const QByteArray& bytes, qint64 readyMs);
    // When the next byte, ready at readyMs, has fully arrived: in whole milliseconds, rounded up.
    qint64 arrivalMs(qint64 readyMs);
    qint64 wireEndUs(qint64 bytes) const;

    std::deque<Block> blocks_;
    int blockSize_;
    qsizetype capacity_;
    int baud_;
    qsizetype size_ = 0;
    // The line has been busy since wireStartUs_ with wireBytes_ bytes. Each byte's end is
    // reckoned from the start of the busy spell, so milliseconds never round a byte's time up
    // more than once.
    qint64 wireStartUs_ = 0;
    qint64 wireBytes_ = 0;
};
