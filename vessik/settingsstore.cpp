/*
 * Finds, reads and writes the settings file. save first rereads the file through load, merges the
 * settings into it, and writes it back whole through QSaveFile.
 */
#include <vessik/settingsstore.h>

#include <ui/messageboxes.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {
// A settings file is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestSettingsFile = 1 << 20;

QString programBaseName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? u"Vessik"_s : name;
}
} // namespace

SettingsStore::SettingsStore(QString path)
    : path_(std::move(path)) {}

QString SettingsStore::defaultPath(const QString& programFolder) {
    const QString fileName = programBaseName() + u".ini"_s;
    const QString beside = QDir(programFolder).filePath(fileName);
    const QFileInfo besideInfo(beside);
    // An existing file is judged by its own write permission and a missing one by its folder's. So
    // a read-only file in a writable folder still moves the settings to the configuration folder.
    const bool writable =
        besideInfo.exists() ? besideInfo.isWritable() : QFileInfo(programFolder).isWritable();
    if (writable)
        return beside;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(folder).filePath(fileName);
}

ProfileFile SettingsStore::load() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reading one byte past the limit tells an oversized file apart without reading it all: a
    // 1048580-byte file yields 1048577 bytes and is rejected.
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (bytes.size() > kLargestSettingsFile)
        return {};
    return ProfileFile::fromBytes(bytes);
}

bool SettingsStore::save(const VessikSettings& settings, QString* error) const {
    ProfileFile profile = load();
    writeSettings(profile, settings);

    // Creates the file's folder when it is missing, such as the configuration folder on the first
    // save there.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(profile.toBytes());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void reportSettingsNotSaved(const QString& path, const QString& error) {
    messageBoxes().showMessage(u"設定ファイルを保存できませんでした．\r"_s + path + u"\r"_s +
                               error);
}
