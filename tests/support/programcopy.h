#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A program of the build copied into a folder of its own. The programs read the workbench's
// settings file beside them, so one run from the build's folder would take its language and its
// choices from whatever a hand run of the workbench left there; a copy finds only what a test
// puts beside it.
class ProgramCopy {
public:
    explicit ProgramCopy(const QString& name)
        : path_(QDir(dir_.path()).filePath(name)) {
        QFile::copy(QStringLiteral(VESSIK_BIN_DIR "/") + name, path_);
    }

    const QString& path() const { return path_; }
    // Writes the workbench's settings file beside the copy.
    bool writeSettings(const QByteArray& text) const {
        QFile file(QDir(dir_.path()).filePath(QStringLiteral("Vessik.ini")));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};
