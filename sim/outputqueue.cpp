#include <sim/outputqueue.h>

#include <algorithm>

OutputQueue::OutputQueue(int blockSize, qsizetype capacity)
    : blockSize_(std::max(blockSize, 0))
    , capacity_(capacity) {}

void OutputQueue::push(const QByteArray& bytes, qint64 dueMs) {
    const QByteArray kept = bytes.left(std::max<qsizetype>(capacity_ - size_, 0));
    if (kept.isEmpty()) {
        return;
    }
    size_ += kept.size();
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
}
