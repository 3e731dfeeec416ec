#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The system's environment with the language the programs speak chosen by LANG alone: LC_ALL and
// LC_MESSAGES, which would win over it, go.
inline QProcessEnvironment environmentInLanguage(const QString& lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), lang);
    return environment;
}

// ... in English, the language the help texts and the man pages are written in.
inline QProcessEnvironment englishEnvironment() {
    return environmentInLanguage(QStringLiteral("en_US.UTF-8"));
}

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
