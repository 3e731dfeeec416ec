#include <common/settingsstore.h>

#include <core/files/fileproblem.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// A settings file is a few kilobytes, more when other programs keep sections in it; nothing
// that size is ever refused. Past this it is no settings file, and reading it would only eat
// memory.
constexpr qint64 kLargestSettingsFile = qint64(64) << 20;

QString programBaseName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? u"Vessik"_s : name;
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

struct FileReading {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    ProfileFile profile;
    QString reason; // why an unreadable file could not be read
};

FileReading readSettingsFile(const QString& path) {
    FileReading reading;
    QFile file(path);
    if (!isThere(path))
        return reading;
    reading.state = FileReading::State::Unreadable;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.reason = file.errorString();
        return reading;
    }
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.reason = file.errorString();
        return reading;
    }
    if (bytes.size() > kLargestSettingsFile) {
        reading.reason = QCoreApplication::translate(
            "SettingsStore", "64 MiB を超えていて、設定ファイルではありません．");
        return reading;
    }
    std::optional<ProfileFile> profile = ProfileFile::parse(bytes);
    if (!profile) {
        reading.reason = QCoreApplication::translate("SettingsStore", "テキストではありません．");
        return reading;
    }
    reading.state = FileReading::State::Read;
    reading.profile = std::move(*profile);
    return reading;
}

// Renames an unreadable file out of the way: its name, ".unreadable-" and the date and time,
// with a number added while that name is taken, so an earlier one is never replaced. Empty
// when the file cannot be renamed (a read-only folder): it then stays where it is.
QString setAside(const QString& path) {
    const QString base =
        path + u".unreadable-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? base : base + u'-' + QString::number(n);
        if (isThere(aside))
            continue;
        // rename() never replaces an existing file.
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

QString unreadableMessage(const QString& path, const QString& reason, const QString& aside) {
    QString text = fileProblemMessage(FileProblemTexts::kSettingsNotRead, path, reason) + u'\r';
    if (aside.isEmpty())
        text += QCoreApplication::translate("SettingsStore",
                                            "このファイルはそのまま残し、上書きしません．") +
                u'\r';
    else
        text +=
            QCoreApplication::translate("SettingsStore", "このファイルは次の名前で残しました．") +
            u'\r' + aside + u'\r';
    return text + QCoreApplication::translate("SettingsStore", "設定は初期値で始めます．");
}

} // namespace

SettingsStore::SettingsStore(QString path, QString seedPath)
    : path_(std::move(path))
    , seedPath_(std::move(seedPath)) {}

SettingsStore::SettingsStore(QString path)
    : SettingsStore(
          at(std::move(path), QCoreApplication::applicationDirPath(), userConfigFolder())) {}

SettingsStore SettingsStore::ofWorkbench() {
    const QString configFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(u"Vessik"_s);
    return forProgram(QCoreApplication::applicationDirPath(), configFolder, u"Vessik.ini"_s);
}

SettingsStore SettingsStore::at(QString path, const QString& programFolder,
                                const QString& configFolder) {
    const SettingsStore own = forProgram(programFolder, configFolder);
    const bool ownCopy = !own.seedPath_.isEmpty() && absolute(path) == absolute(own.path_);
    return SettingsStore(std::move(path), ownCopy ? own.seedPath_ : QString());
}

SettingsStore SettingsStore::forProgram(const QString& programFolder, const QString& configFolder,
                                        const QString& name) {
    const QString beside = QDir(programFolder).filePath(name);
    const QFileInfo file(beside);
    // Replacing the file takes a temporary file beside it and a rename, so the folder must be
    // writable; a read-only file is its owner's word that it stays as it is.
    const bool replaceable =
        QFileInfo(programFolder).isWritable() && (!file.exists() || file.isWritable());
    if (replaceable)
        return SettingsStore(beside, QString());
    return SettingsStore(QDir(configFolder).filePath(name), beside);
}

QString SettingsStore::defaultPath(const QString& programFolder) {
    return forProgram(programFolder, userConfigFolder()).path();
}

QString SettingsStore::userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SettingsStore::fileName() {
    return programBaseName() + u".ini"_s;
}

QString SettingsStore::readPath() const {
    return seedPath_.isEmpty() || isThere(path_) ? path_ : seedPath_;
}

ProfileFile SettingsStore::load(const std::function<void(const QString&)>& tell) const {
    const QString from = readPath();
    FileReading reading = readSettingsFile(from);
    if (reading.state == FileReading::State::Unreadable) {
        const QString message = unreadableMessage(from, reading.reason, setAside(from));
        if (tell)
            tell(message);
    }
    return std::move(reading.profile);
}

bool SettingsStore::save(const VessikSettings& settings, QString* error) const {
    return update([&](ProfileFile& profile) { writeSettings(profile, settings); }, error);
}

ProfileFile SettingsStore::peek() const {
    return readSettingsFile(readPath()).profile;
}

QString SettingsStore::peekValue(const QString& section, const QString& key) const {
    return peek().value(section, key).value_or(QString());
}

bool SettingsStore::saveValue(const QString& section, const QString& key, const QString& value,
                              QString* error) const {
    return update([&](ProfileFile& profile) { profile.writeString(section, key, value); }, error);
}

bool SettingsStore::update(const std::function<void(ProfileFile&)>& change, QString* error) const {
    // Read again, quietly: what else the file holds is kept, and a file that cannot be read
    // (it could not be put aside at start) is not written over.
    const QString from = readPath();
    const FileReading existing = readSettingsFile(from);
    if (existing.state == FileReading::State::Unreadable && from == path_) {
        *error = QCoreApplication::translate("SettingsStore",
                                             "このファイルは読み込めないため、上書きしません．");
        return false;
    }
    ProfileFile profile = existing.profile;
    change(profile);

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

QString settingsNotSavedMessage(const QString& path, const QString& error) {
    return fileProblemMessage(FileProblemTexts::kSettingsNotSaved, path, error);
}
