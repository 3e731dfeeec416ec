/*
 * Writes console lines as newline-ended records to a locked file in a cache folder, recording the
 * file offset at the start of every block of kBlockLines lines. A read loads the whole block
 * around the requested line and keeps it until a different block is asked for or an append touches
 * it. A failed create or write stops the spill for good.
 */
#include <ui/consolespill.h>

#include <core/console/consolelines.h>
#include <core/console/consoletexts.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

ConsoleSpill::ConsoleSpill(QString folder)
    : folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

// Only an open file is removed; the lock is released afterwards so the file is gone before another
// window could claim it.
ConsoleSpill::~ConsoleSpill() {
    if (file_.isOpen()) {
        file_.close();
        file_.remove();
    }
    if (lock_)
        lock_->unlock();
}

QString ConsoleSpill::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/console"_s;
}

bool ConsoleSpill::open() {
    if (file_.isOpen())
        return true;
    if (!QDir().mkpath(folder_)) {
        stop(ConsoleTexts::kSpillFolderMissing + u": "_s + folder_);
        return false;
    }
    // The file name is built from the process id and the current time.
    const QString path = QDir(folder_).filePath(
        spillFileName(QCoreApplication::applicationPid(), QDateTime::currentDateTime()));
    lock_ = std::make_unique<QLockFile>(path + u".lock"_s);
    // A stale time of 0 treats the lock as never stale, and a wait of 0 tries once; the lock is
    // held for the life of this object.
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
    file_.setFileName(path);
    // Truncate starts the file empty, and Unbuffered sends every write straight to the system.
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
        stop(file_.errorString());
        return false;
    }
    return true;
}

void ConsoleSpill::stop(const QString& reason) {
    stopped_ = true;
    errorText_ = reason;
}

bool ConsoleSpill::append(const ConsoleLines& lines, qsizetype count) {
    // Nothing to write is no failure, so only a stopped spill returns false here.
    if (stopped_ || count <= 0)
        return !stopped_;
    if (!open())
        return false;
    QByteArray records;
    records.reserve(count * 48);
    qint64 offset = file_.size();
    for (qsizetype i = 0; i < count; ++i) {
        if ((lines_ + i) % kBlockLines == 0)
            blockOffsets_.push_back(offset + records.size());
        records += spillRecord(lines.time(i), lines.text(i));
    }
    file_.seek(offset);
    if (file_.write(records) != records.size() || !file_.flush()) {
        const QString reason = file_.errorString();
        // The file is cut back to its length before this call, and block offsets are trimmed to
        // those of the old lines: 4094 old lines round up to 1 block.
        file_.resize(offset);
        blockOffsets_.resize(size_t((lines_ + kBlockLines - 1) / kBlockLines));
        stop(reason);
        return false;
    }
    lines_ += count;
    // Only the block where this append began or the one where it ended could already be cached,
    // and either now holds more lines than the cache.
    if (cachedBlock_ == lines_ / kBlockLines || cachedBlock_ == (lines_ - count) / kBlockLines)
        cachedBlock_ = -1;
    return true;
}

bool ConsoleSpill::readBlock(qint64 block) const {
    if (cachedBlock_ == block)
        return true;
    cached_.clear();
    cachedBlock_ = -1;
    if (block < 0 || size_t(block) >= blockOffsets_.size() || !file_.isOpen())
        return false;
    const qint64 from = blockOffsets_[size_t(block)];
    // The last block runs to the end of the file.
    const qint64 to =
        size_t(block + 1) < blockOffsets_.size() ? blockOffsets_[size_t(block + 1)] : file_.size();
    if (!file_.seek(from))
        return false;
    const QByteArray bytes = file_.read(to - from);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Each newline-ended record is read in turn, so the cache's index n is the block's line n.
        cached_.push_back(readSpillRecord(QByteArrayView(bytes).sliced(start, end - start)));
        start = end + 1;
    }
    cachedBlock_ = block;
    return true;
}

SpillLine ConsoleSpill::line(qint64 index) const {
    // Out-of-range indexes and unreadable blocks give an empty line with no time.
    if (index < 0 || index >= lines_ || !readBlock(index / kBlockLines))
        return {ConsoleLines::kNoTime, {}};
    const size_t at = size_t(index % kBlockLines);
    return at < cached_.size() ? cached_[at] : SpillLine{ConsoleLines::kNoTime, {}};
}

// Streams the file in chunks of 1 MiB, leaving each record's time off.
bool ConsoleSpill::copyTextTo(QIODevice& out) const {
    if (!file_.isOpen() || lines_ == 0)
        return true;
    if (!file_.seek(0))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    QByteArray carry;
    while (!file_.atEnd()) {
        QByteArray bytes = carry + file_.read(kChunk);
        // The part after the last newline is an unfinished record, carried over to the front of
        // the next chunk.
        const qsizetype lastEnd = bytes.lastIndexOf('\n');
        carry = bytes.mid(lastEnd + 1);
        bytes.truncate(lastEnd + 1);
        QByteArray text;
        text.reserve(bytes.size());
        qsizetype start = 0;
        while (start < bytes.size()) {
            const qsizetype end = bytes.indexOf('\n', start);
            const qsizetype tab = bytes.indexOf('\t', start);
            // Text starts after the first tab of the record, which follows its time field; a
            // record without a tab is copied whole.
            const qsizetype from = tab >= 0 && tab < end ? tab + 1 : start;
            text += QByteArrayView(bytes).sliced(from, end + 1 - from);
            start = end + 1;
        }
        if (out.write(text) != text.size())
            return false;
    }
    return true;
}

void ConsoleSpill::clear() {
    lines_ = 0;
    blockOffsets_.clear();
    cachedBlock_ = -1;
    cached_.clear();
    if (file_.isOpen())
        file_.resize(0);
}

// Only files whose names and ages pass the spill checks are considered, and only those whose lock
// can be taken are removed.
void ConsoleSpill::removeLeftFiles(const QString& folder) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList({u"console-*.txt"_s}, QDir::Files)) {
        if (!isSpillFileName(file.fileName()) || !isStaleSpillFile(file.lastModified(), now))
            continue;
        // A window that still runs holds the lock: its file stays, however old.
        QLockFile lock(file.filePath() + u".lock"_s);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        QFile::remove(file.filePath());
        lock.unlock();
    }
}
