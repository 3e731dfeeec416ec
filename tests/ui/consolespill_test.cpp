/*
 * Exercises ConsoleSpill, which keeps console lines in a file in a given folder. Lines go in with
 * append and come back by index, through a copy as text, after clear, and across the spill's
 * removal at destruction. Write failures, simulated with a file-size limit or an unmakeable
 * folder, must stop the spill for good while the lines already written stay readable. The static
 * cleanup must remove only old files named like the spill's own, never the file a live spill is
 * using.
 */
#include <core/console/consolelines.h>
#include <ui/consolespill.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Line n's text and time are fixed by n alone (every seventh line, starting at 3, gets the
// prefixed form; time is 1000 + n), so a test can recompute any line it reads back.
ConsoleLines numbered(int from, int count) {
    ConsoleLines lines;
    for (int n = from; n < from + count; ++n)
        lines.append(n % 7 == 3 ? u"受信 %1"_s.arg(n) : QString::number(n), 1000 + n);
    return lines;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files);
}

// A disk that takes only so many more bytes, as a full one does.
class FullDisk {
public:
    // Lowers the process's soft file-size limit so writes beyond it fail. SIGXFSZ is ignored
    // because it would otherwise end the process instead of letting the write fail.
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Only the limit is restored; SIGXFSZ stays ignored.
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

} // namespace

TEST(ConsoleSpill, KeepsLinesForReadingBackAndSaving) {
    QTemporaryDir folder;
    QString path;
    {
        ConsoleSpill spill(folder.path());
        EXPECT_TRUE(filesIn(folder.path()).isEmpty()) << "no file until a line leaves";
        // More than a block of the file's index, in pieces of uneven size.
        qint64 written = 0;
        // 1 + 4095 + 3000 + 2000 = 9096 lines. The indices read back below sit on both sides of
        // 4096 and 8192.
        for (const int count : {1, 4095, 3000, 2000}) {
            ASSERT_TRUE(spill.append(numbered(int(written), count), count));
            written += count;
        }
        EXPECT_EQ(spill.lineCount(), 9096);
        path = spill.path();
        // Read forwards, backwards and across blocks, as a search does.
        for (const qint64 n : {9095, 0, 4095, 4096, 8191, 8192, 10, 9094}) {
            const SpillLine line = spill.line(n);
            EXPECT_EQ(line.text, n % 7 == 3 ? u"受信 %1"_s.arg(n) : QString::number(n));
            EXPECT_EQ(line.time, 1000 + n);
        }
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(spill.copyTextTo(out));
        const QList<QByteArray> saved = out.data().split('\n');
        // Every line ends in a newline, so splitting 9096 lines gives 9097 pieces, the last one
        // empty.
        ASSERT_EQ(saved.size(), 9097);
        EXPECT_EQ(saved[3], "受信 3"_ba);
        EXPECT_EQ(saved[9095], "9095"_ba);

        // Clearing empties the spill but keeps its file, as 760 checks.
        spill.clear();
        EXPECT_EQ(spill.lineCount(), 0);
        ASSERT_TRUE(spill.append(numbered(7, 1), 1));
        EXPECT_EQ(spill.line(0).text, u"7"_s);
        EXPECT_TRUE(QFile::exists(path));
    }
    // Leaving the scope destroys the spill, which must remove its file.
    EXPECT_FALSE(QFile::exists(path)) << "a window closed normally leaves nothing behind";
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST(ConsoleSpill, AFullDiskStopsTheSpillOnceAndKeepsWhatWasWritten) {
    QTemporaryDir folder;
    ConsoleSpill spill(folder.path());
    ASSERT_TRUE(spill.append(numbered(0, 10), 10));
    {
        // Allows only 100 bytes beyond the current file, too few for 1000 more lines.
        const FullDisk disk(QFileInfo(spill.path()).size() + 100);
        EXPECT_FALSE(spill.append(numbered(10, 1000), 1000));
    }
    EXPECT_TRUE(spill.isStopped());
    EXPECT_FALSE(spill.errorText().isEmpty());
    // The ten lines written before the failure remain countable and readable.
    EXPECT_EQ(spill.lineCount(), 10);
    EXPECT_EQ(spill.line(9).text, u"9"_s);
    EXPECT_FALSE(spill.append(numbered(10, 1), 1)) << "stopped for good";

    // A folder that cannot be made stops it as well.
    QFile blocker(folder.filePath(u"file"_s));
    // A plain file where a folder is needed, so the folder below it cannot be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    ConsoleSpill nowhere(folder.filePath(u"file/below"_s));
    EXPECT_FALSE(nowhere.append(numbered(0, 1), 1));
    EXPECT_TRUE(nowhere.isStopped());
}

// Files a crashed window left go once they are old; a live window's never do.
TEST(ConsoleSpill, LeftFilesGoOnceOld) {
    QTemporaryDir folder;
    ConsoleSpill live(folder.path());
    ASSERT_TRUE(live.append(numbered(0, 1), 1));
    // Names in the spill's own pattern. notes.txt does not match it and must survive even though
    // it is old.
    const QString left = folder.filePath(u"console-20260101-000000-1.txt"_s);
    const QString recent = folder.filePath(u"console-20260102-000000-2.txt"_s);
    const QString other = folder.filePath(u"notes.txt"_s);
    const QDateTime old = QDateTime::currentDateTime().addDays(-8);
    for (const QString& path : {left, recent, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (path != recent)
            file.setFileTime(old, QFileDevice::FileModificationTime);
    }
    // Aged like the left file, yet kept because a live spill owns it.
    QFile(live.path()).setFileTime(old, QFileDevice::FileModificationTime);
    ConsoleSpill::removeLeftFiles(folder.path());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(live.path()));
}
