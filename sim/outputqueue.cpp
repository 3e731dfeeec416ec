#include <sim/outputqueue.h>

#include <algorithm>

OutputQueue::OutputQueue(int blockSize, qsizetype capacity, int baud)
    : blockSize_(std::max(blockSize, 0))
    , capacity_(capacity)
    , line_(baud) {}

void OutputQueue::push(const QByteArray& bytes, qint64 dueMs) {
    const QByteArray kept = bytes.left(std::max<qsizetype>(capacity_ - size_, 0));
    if (kept.isEmpty()) {
        return;
    }
    size_ += kept.size();
    if (line_.isPaced()) {
        pushPaced(kept, dueMs);
        return;
    }
    if (!blocks_.empty()) {
        dueMs = std::max(dueMs, blocks_.back().dueMs);
    }
    if (blockSize_ == 0) {
        if (!blocks_.empty() && blocks_.back().dueMs == dueMs) {
            blocks_.back().bytes += kept;
        } else {
            blocks_.push_back({dueMs, kept});
        }
        return;
    }
    for (qsizetype pos = 0; pos < kept.size(); pos += blockSize_, ++dueMs) {
        blocks_.push_back({dueMs, kept.mid(pos, blockSize_)});
    }
}

// Each byte joins the last block when that block leaves no sooner than the byte arrives and has
// room; otherwise it starts a block of its own, a millisecond after a full one.
void OutputQueue::pushPaced(const QByteArray& bytes, qint64 readyMs) {
    for (const char byte : bytes) {
        qint64 dueMs = line_.arrivalMs(readyMs);
        if (!blocks_.empty()) {
            Block& last = blocks_.back();
            const bool room = blockSize_ == 0 || last.bytes.size() < blockSize_;
            if (room && last.dueMs >= dueMs) {
                last.bytes += byte;
                continue;
            }
            if (blockSize_ > 0) {
                dueMs = std::max(dueMs, last.dueMs + 1);
            }
        }
        blocks_.push_back({dueMs, QByteArray(1, byte)});
    }
}

QByteArray OutputQueue::takeDue(qint64 nowMs) {
    QByteArray taken;
    while (!blocks_.empty() && blocks_.front().dueMs <= nowMs) {
        taken += blocks_.front().bytes;
        blocks_.pop_front();
        if (blockSize_ > 0) {
            break;
        }
    }
    size_ -= taken.size();
    if (blocks_.empty()) {
        // Everything has arrived, so the line is idle; this also holds after a discard.
        line_.clear();
    }
    return taken;
}

std::optional<qint64> OutputQueue::nextDueMs() const {
    if (blocks_.empty()) {
        return std::nullopt;
    }
    return blocks_.front().dueMs;
}

void OutputQueue::clear() {
    blocks_.clear();
    size_ = 0;
    line_.clear();
}
