#pragma once

#include <core/console/spillrecord.h>

#include <QFile>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

class ConsoleLines;

// The console's session file in the user's cache folder: the lines that left memory, so nothing
// the module said in this session is lost to a save or a search. Made when the first line leaves;
// removed when the window closes normally (the destructor), and left by a crash for a later start
// to clean up once it is old. A lock beside it tells a live window's file from a left one.
class ConsoleSpill {
public:
    // The folder where session files go; empty for the user's cache folder.
    explicit ConsoleSpill(QString folder = {});
    ~ConsoleSpill();
    ConsoleSpill(const ConsoleSpill&) = delete;
    ConsoleSpill& operator=(const ConsoleSpill&) = delete;

    // Writes the count oldest of lines. False when the disk refused them: the spill stops for
    // good (errorText() says why) and later lines are no longer kept.
    bool append(const ConsoleLines& lines, qsizetype count);
    bool isStopped() const { return stopped_; }
    QString errorText() const { return errorText_; }
    QString path() const { return file_.fileName(); }

    // Lines in the file.
    qint64 lineCount() const { return lines_; }
    // A line read back; the reads of a search go forwards or backwards, so the block around the
    // last one read is kept.
    SpillLine line(qint64 index) const;
    // Writes every line's text, each ended by a line feed, to out.
    bool copyTextTo(QIODevice& out) const;

    // Forgets every line ("クリア").
    void clear();

    // Removes session files that windows no longer write and that are older than the days they
    // are kept.
    static void removeLeftFiles(const QString& folder);
    static QString defaultFolder();

private:
    bool open();
    void stop(const QString& reason);
    bool readBlock(qint64 block) const;

    // Every this many lines the file's offset is kept, so a line is found by reading at most a
    // block: the list grows by one number for each block, a few kilobytes a day.
    static constexpr qint64 kBlockLines = 4096;

    QString folder_;
    mutable QFile file_;
    std::unique_ptr<QLockFile> lock_;
    bool stopped_ = false;
    QString errorText_;
    qint64 lines_ = 0;
    std::vector<qint64> blockOffsets_;
    // The block read last.
    mutable qint64 cachedBlock_ = -1;
    mutable std::vector<SpillLine> cached_;
};
