/*
 * Keeps editor text on disk in a recovery folder under the user's application data.
 * keepRecoveredText writes each kept text to a new time-stamped file, then prunes the folder.
 * UnsavedCopy keeps one copy per process, named from the process id and guarded by a lock file
 * held for as long as the copy exists. At start, takeUntoldRecoveries collects the paths noted by
 * noteUntoldRecovery. It also renames every copy whose lock can be taken into a recovery file.
 */
#include <vessik/recoverystore.h>

#include <core/files/recovery.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile only replaces the target on commit. A short write skips the commit, so a failure
    // never leaves a half-written file under the name.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray recoveryBytes(const QStringList& lines, const ProgramFileFormat& programFormat) {
    // Encoded in the recovery variant of the program's own format.
    return encodeProgramFile(lines, recoveryFileFormat(programFormat));
}

// A name of its own for a recovery file made now; names sort by time, and one taken within the
// same millisecond moves on to the next.
QString newRecoveryPath(const QDir& folder) {
    // For example, if the name for 12:00:00.123 is taken, the stamp moves to .124 and is tried
    // again.
    QDateTime stamp = QDateTime::currentDateTime();
    while (folder.exists(recoveryFileName(stamp)))
        stamp = stamp.addMSecs(1);
    return folder.filePath(recoveryFileName(stamp));
}

void deleteOldRecoveries(QDir& folder) {
    // The names to delete come from recoveryFilesToDelete; they are relative to the folder.
    for (const QString& old : recoveryFilesToDelete(folder.entryList(QDir::Files)))
        folder.remove(old);
}

} // namespace

QString recoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(recoveryFolderName());
}

QString keepRecoveredText(const QStringList& lines, const ProgramFileFormat& programFormat) {
    QDir folder(recoveryFolder());
    // Creates the folder and its parents when missing; failure returns an empty path.
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    const QString path = newRecoveryPath(folder);
    if (!writeWhole(path, recoveryBytes(lines, programFormat)))
        return {};
    // Pruning runs only after the new file is written.
    deleteOldRecoveries(folder);
    return path;
}

UnsavedCopy::UnsavedCopy() = default;

UnsavedCopy::~UnsavedCopy() {
    // A normal end removes the copy, so only a crash leaves one behind.
    remove();
}

void UnsavedCopy::write(const QStringList& lines, const ProgramFileFormat& programFormat) {
    // The first write takes the lock and fixes the path. If the lock cannot be taken, nothing is
    // written, and the next write tries again.
    if (!lock_) {
        const QDir folder(recoveryFolder());
        if (!folder.mkpath(QStringLiteral(".")))
            return;
        path_ = folder.filePath(unsavedCopyName(QCoreApplication::applicationPid()));
        auto lock = std::make_unique<QLockFile>(folder.filePath(
            unsavedCopyLockName(unsavedCopyName(QCoreApplication::applicationPid()))));
        if (!lock->tryLock(0))
            return;
        lock_ = std::move(lock);
    }
    // Each write replaces the whole copy; a failed write is not reported.
    writeWhole(path_, recoveryBytes(lines, programFormat));
}

void UnsavedCopy::remove() {
    if (!lock_)
        return;
    // The file goes before the lock is released, so another process never finds this copy unlocked
    // and takes it for a crash's.
    QFile::remove(path_);
    lock_.reset();
}

void noteUntoldRecovery(const QString& path) {
    QFile list(QDir(recoveryFolder()).filePath(untoldRecoveriesName()));
    // One UTF-8 path per line, appended; when the file cannot be opened, the path is dropped
    // without a word.
    if (list.open(QIODevice::Append))
        list.write(path.toUtf8() + '\n');
}

QStringList takeUntoldRecoveries() {
    QDir folder(recoveryFolder());
    QStringList untold;
    QFile list(folder.filePath(untoldRecoveriesName()));
    if (list.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : list.readAll().split('\n')) {
            const QString path = QString::fromUtf8(line);
            // Skips the empty piece after the last newline and any path that no longer exists.
            if (!path.isEmpty() && QFile::exists(path))
                untold << path;
        }
        list.close();
        // Removing the list is what makes each noted path be named only once.
        list.remove();
    }
    // This program has written no copy yet: one of its name is a crashed namesake's.
    const QString own = unsavedCopyName(QCoreApplication::applicationPid());
    for (const QString& name : folder.entryList({QStringLiteral("unsaved-*.bas")}, QDir::Files)) {
        if (!isUnsavedCopyName(name))
            continue;
        // A copy whose lock can be taken has no program behind it any more. Only a live
        // process keeps the lock, however long it has held it.
        QLockFile lock(folder.filePath(unsavedCopyLockName(name)));
        lock.setStaleLockTime(0);
        if (name == own)
            QFile::remove(folder.filePath(unsavedCopyLockName(name)));
        if (!lock.tryLock(0))
            continue;
        // Renamed under a fresh time-stamped name, the copy becomes an ordinary recovery file and
        // is counted in the pruning below.
        const QString path = newRecoveryPath(folder);
        if (folder.rename(name, path))
            untold << path;
    }
    deleteOldRecoveries(folder);
    return untold;
}
