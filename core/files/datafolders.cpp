#include <core/files/datafolders.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;

// The build says where an installation puts these (VESSIK_DATA_FROM_PROGRAMS, "../share/vessik"),
// relative to the programs' folder, so a prefix chosen only at install time, or a package
// unpacked anywhere, still finds them.

namespace {

QString besidePrograms(const QString& programFolder, const char* relative) {
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(relative)));
}

} // namespace

QString userDataFolderIn(const QString& dataLocation) {
    return QDir(dataLocation).filePath(u"Vessik"_s);
}

QStringList dataFolders(const QString& programFolder, const QString& userDataFolder) {
    return {programFolder, userDataFolder,
            besidePrograms(programFolder, VESSIK_DATA_FROM_PROGRAMS)};
}

QString folderForMadeFiles(const QString& programFolder, bool programFolderWritable,
                           const QString& userDataFolder) {
    return programFolderWritable ? programFolder : userDataFolder;
}
