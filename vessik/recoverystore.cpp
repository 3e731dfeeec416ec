#include <vessik/recoverystore.h>

#include <core/files/recovery.h>

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

QString recoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(recoveryFolderName());
}

QString keepRecoveredText(const QStringList& lines, const ProgramFileFormat& programFormat) {
    QDir folder(recoveryFolder());
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    // Names sort by time; a name taken within the same millisecond moves on to the next one.
    QDateTime stamp = QDateTime::currentDateTime();
    while (folder.exists(recoveryFileName(stamp)))
        stamp = stamp.addMSecs(1);
    const QString path = folder.filePath(recoveryFileName(stamp));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(encodeProgramFile(lines, recoveryFileFormat(programFormat)));
    if (!file.commit())
        return {};
    for (const QString& old : recoveryFilesToDelete(folder.entryList(QDir::Files)))
        folder.remove(old);
    return path;
}
