/*
 * Builds per-user names from the numeric real user id, placed in the runtime folder or, failing
 * that, the temporary folder.
 */
#include <platform/userid.h>

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

QString userId() {
    return QString::number(::getuid());
}

QString userRuntimePath(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(name + u'-' + userId());
}
