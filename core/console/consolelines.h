#pragma once

#include <QString>
#include <QStringView>

#include <deque>
#include <limits>
#include <utility>
#include <vector>

// The console's lines in memory, each with when it came. A module may talk for days, so a line
// costs little more than its characters: lines are packed into chunks of a fixed number of lines
// (one text, the end of each line, the times), and lines leave from the front a chunk at a time.
// Finding a line is two divisions. Edits in the middle (a line typed over, a line removed) rebuild
// what follows them; they come from the user's hands, not from the stream.
class ConsoleLines {
public:
    // A line that came from no one's clock: the user's typing.
    static constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }

    QStringView text(qsizetype index) const;
    // When the line came: the local wall clock in milliseconds since 1970, or kNoTime.
    qint64 time(qsizetype index) const;

    void append(QStringView text, qint64 time);
    void insert(qsizetype index, QStringView text, qint64 time);
    // The line's characters change; when it came stays.
    void setText(qsizetype index, QStringView text);
    void remove(qsizetype index, qsizetype count = 1);
    // The count oldest lines leave.
    void removeFirst(qsizetype count);
    void clear();

    // What the lines take in memory, for the figures of the benchmark.
    qsizetype bytesUsed() const;

private:
    static constexpr qsizetype kChunkLines = 512;

    struct Chunk {
        QString text;
        std::vector<quint32> ends; // one past each line's last character in text
        std::vector<qint64> times;
    };
    struct Place {
        qsizetype chunk;
        qsizetype line;
    };
    Place placeOf(qsizetype index) const;
    // Drops the lines from keep on.
    void truncate(qsizetype keep);
    using Tail = std::vector<std::pair<QString, qint64>>;
    Tail takeTail(qsizetype from);

    std::deque<Chunk> chunks_;
    // Lines of the first chunk that have left already.
    qsizetype skipped_ = 0;
    qsizetype count_ = 0;
};
