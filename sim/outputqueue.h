#pragma once

#include <sim/linetiming.h>

#include <QByteArray>

#include <deque>
#include <optional>

// The bytes the module has yet to send, each with the time it goes out. Blocks leave in the
// order they were queued, so a later answer never overtakes an earlier one.
class OutputQueue {
public:
    // A block size above zero cuts each answer into blocks of at most that many bytes, one
    // millisecond apart, the way a slow UART hands them to the host. A baud rate above zero
    // sends the bytes one after the other at that speed (LineTiming): a byte is due once it has
    // fully arrived.
    OutputQueue(int blockSize, qsizetype capacity, int baud = 0);
    // Another line speed, for the bytes queued from now on.
    void setBaud(int baud) { line_ = LineTiming(baud); }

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

    std::deque<Block> blocks_;
    int blockSize_;
    qsizetype capacity_;
    LineTiming line_;
    qsizetype size_ = 0;
};
