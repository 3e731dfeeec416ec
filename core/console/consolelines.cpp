/*
 * Keeps console lines in a deque of chunks of kChunkLines lines each. Each chunk holds one QString
 * with its lines' characters back to back, plus each line's end offset and arrival time in
 * parallel vectors. An index is shifted by skipped_, the lines already dropped from the first
 * chunk, and placeOf splits it into chunk and line. append only ever writes to the last chunk.
 * insert, setText and remove copy out every line from the edit on with takeTail, cut them off with
 * truncate, and append them again, so the chunks stay packed.
 */
#include <core/console/consolelines.h>

#include <algorithm>

ConsoleLines::Place ConsoleLines::placeOf(qsizetype index) const {
    const qsizetype at = skipped_ + index;
    return {at / kChunkLines, at % kChunkLines};
}

QStringView ConsoleLines::text(qsizetype index) const {
    const Place p = placeOf(index);
    const Chunk& chunk = chunks_[size_t(p.chunk)];
    // A line starts where the one before it in the same chunk ends, and a chunk's first line
    // starts at 0. Lines dropped by removeFirst keep their characters until their chunk leaves, so
    // offsets stay right.
    const quint32 from = p.line == 0 ? 0 : chunk.ends[size_t(p.line - 1)];
    return QStringView(chunk.text).mid(from, chunk.ends[size_t(p.line)] - from);
}

qint64 ConsoleLines::time(qsizetype index) const {
    const Place p = placeOf(index);
    return chunks_[size_t(p.chunk)].times[size_t(p.line)];
}

void ConsoleLines::append(QStringView text, qint64 time) {
    // A new chunk starts when there is none or the last one holds kChunkLines lines. Reserving
    // both vectors at exactly that count means they never grow while the chunk fills.
    if (chunks_.empty() || qsizetype(chunks_.back().ends.size()) == kChunkLines) {
        // A full chunk gives back what its text reserved beyond its lines.
        if (!chunks_.empty())
            chunks_.back().text.squeeze();
        chunks_.emplace_back();
        chunks_.back().ends.reserve(kChunkLines);
        chunks_.back().times.reserve(kChunkLines);
    }
    Chunk& chunk = chunks_.back();
    chunk.text += text;
    chunk.ends.push_back(quint32(chunk.text.size()));
    chunk.times.push_back(time);
    ++count_;
}

ConsoleLines::Tail ConsoleLines::takeTail(qsizetype from) {
    Tail tail;
    // When from is at or past count_, the tail is empty; the max keeps reserve from being given a
    // negative count.
    tail.reserve(size_t(std::max<qsizetype>(0, count_ - from)));
    for (qsizetype i = from; i < count_; ++i)
        tail.emplace_back(text(i).toString(), time(i));
    // After this truncate, the copies in tail are the only copy left of those lines.
    truncate(from);
    return tail;
}

void ConsoleLines::truncate(qsizetype keep) {
    if (keep <= 0) {
        clear();
        return;
    }
    if (keep >= count_)
        return;
    // Only the chunk holding the last kept line is cut; the chunks after it go whole, and its text
    // is cut at that line's end.
    const Place last = placeOf(keep - 1);
    chunks_.resize(size_t(last.chunk + 1));
    Chunk& chunk = chunks_.back();
    const size_t lines = size_t(last.line + 1);
    chunk.ends.resize(lines);
    chunk.times.resize(lines);
    chunk.text.truncate(chunk.ends.back());
    count_ = keep;
}

void ConsoleLines::insert(qsizetype index, QStringView text, qint64 time) {
    // Everything from index on is copied out and appended back after the new line, so an insert
    // near the start rebuilds nearly every line. An index at or past size() simply appends.
    const Tail tail = takeTail(index);
    append(text, time);
    for (const auto& [line, when] : tail)
        append(line, when);
}

void ConsoleLines::setText(qsizetype index, QStringView text) {
    if (index < 0 || index >= count_)
        return;
    // The range check above makes the tail hold at least one line, so front() exists, and that
    // line keeps its time.
    Tail tail = takeTail(index);
    tail.front().first = text.toString();
    for (const auto& [line, when] : tail)
        append(line, when);
}

void ConsoleLines::remove(qsizetype index, qsizetype count) {
    if (index < 0 || index >= count_ || count <= 0)
        return;
    const Tail tail = takeTail(index);
    // Lines past the removed count are appended back; a count running past the end removes
    // everything from index on.
    for (size_t i = size_t(std::min(count, qsizetype(tail.size()))); i < tail.size(); ++i)
        append(tail[i].first, tail[i].second);
}

void ConsoleLines::removeFirst(qsizetype count) {
    count = std::min(count, count_);
    if (count <= 0)
        return;
    if (count == count_) {
        clear();
        return;
    }
    // Dropped lines only advance skipped_, and a chunk leaves once all its lines are skipped.
    // Example: skipped_ 500 plus count 30 gives 530, so one chunk goes and skipped_ becomes 18.
    skipped_ += count;
    count_ -= count;
    const qsizetype whole = skipped_ / kChunkLines;
    chunks_.erase(chunks_.begin(), chunks_.begin() + whole);
    skipped_ -= whole * kChunkLines;
}

void ConsoleLines::clear() {
    chunks_.clear();
    skipped_ = 0;
    count_ = 0;
}

qsizetype ConsoleLines::bytesUsed() const {
    // Capacities are counted rather than sizes, so room reserved but unused in texts and vectors
    // shows in the figure.
    qsizetype bytes = qsizetype(sizeof(*this));
    for (const Chunk& chunk : chunks_) {
        bytes += qsizetype(sizeof(Chunk)) + chunk.text.capacity() * qsizetype(sizeof(QChar)) +
                 qsizetype(chunk.ends.capacity() * sizeof(quint32) +
                           chunk.times.capacity() * sizeof(qint64));
    }
    return bytes;
}
