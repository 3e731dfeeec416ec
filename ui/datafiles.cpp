#include <ui/datafiles.h>

#include <core/files/datafolders.h>
#include <core/manual/reffile.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString userDataFolder() {
    // The generic location, not the application's: both programs share the folder.
    return userDataFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString findDataFile(const QString& programFolder, const QString& name) {
    for (const QString& folder : dataFolders(programFolder, userDataFolder())) {
        // Whatever stands under the name counts, so one that cannot be read is reported rather
        // than passed over for a later folder's.
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString findRefFile(const QString& programFolder) {
    QList<FolderFiles> listings;
    for (const QString& folder : dataFolders(programFolder, userDataFolder()))
        listings.append({folder, QDir(folder).entryList(QDir::Files)});
    return pickRefFilePath(listings);
}

QString madeFilesFolder(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    return folderForMadeFiles(programFolder, folder.isDir() && folder.isWritable(),
                              userDataFolder());
}
