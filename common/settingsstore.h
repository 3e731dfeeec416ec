#pragma once

#include <core/settings/profilefile.h>
#include <core/settings/vessiksettings.h>

#include <QString>

#include <functional>

// Where the settings file lives and how it is read and written.
//
// The program's own file sits beside the program under the program's name with ".ini". Where
// that file cannot be replaced (a read-only program folder, or a read-only file), the settings
// are written to the user's configuration folder instead; until that copy exists, the file
// beside the program is what is read, so the settings found there are carried over. Once the
// copy exists it is the newer of the two and is read from then on.
//
// The file is written to a temporary file and renamed into place, so a crash or a full disk
// never leaves half a file. A file that cannot be read at all is never written over: it is put
// aside under a new name and the user is told.
class SettingsStore {
public:
    // The settings file at path. When path is the program's own file in the user's
    // configuration folder (see defaultPath), the file beside the program stands in for it until
    // it has been written.
    explicit SettingsStore(QString path);

    // The program's own settings file, for a program in programFolder; another program of the
    // same folder reads the workbench's file by giving its name.
    static SettingsStore forProgram(const QString& programFolder, const QString& configFolder,
                                    const QString& name = fileName());
    // The workbench's settings file as the other programs of its folder find it: by the
    // workbench's own rule, beside the programs when it can be replaced there, else in the
    // workbench's configuration folder, which starts from the copy beside the programs until it
    // is written.
    static SettingsStore ofWorkbench();
    // The settings file at path, as the constructor makes it for a program in programFolder.
    static SettingsStore at(QString path, const QString& programFolder,
                            const QString& configFolder);
    // Where the program's own settings are written.
    static QString defaultPath(const QString& programFolder);
    // The user's configuration folder for the program (~/.config/Vessik).
    static QString userConfigFolder();
    // The settings file's name: the program's name with ".ini".
    static QString fileName();

    // The settings as they stand; empty when there are none. A file that cannot be read is put
    // aside, and tell gets what the user is to be told about it.
    ProfileFile load(const std::function<void(const QString& message)>& tell = {}) const;

    // Writes the settings into the file as it stands, keeping whatever else it holds.
    bool save(const VessikSettings& settings, QString* error) const;
    // The settings read quietly, by a program that never writes them or before the window is
    // built: empty when the file is not there or cannot be read, which is left as it is (load()
    // tells the user about such a file later).
    ProfileFile peek() const;
    // One value read so; empty when it is not there.
    QString peekValue(const QString& section, const QString& key) const;
    // One value written at once, the rest of the file kept as it is: a choice that takes effect
    // at the next start must not wait for the window to close.
    bool saveValue(const QString& section, const QString& key, const QString& value,
                   QString* error) const;

    // Where the settings are written.
    const QString& path() const { return path_; }
    // Where the settings are read from: path(), or while nothing is there, the file it starts
    // from.
    QString readPath() const;

private:
    SettingsStore(QString path, QString seedPath);
    bool update(const std::function<void(ProfileFile&)>& change, QString* error) const;

    QString path_;
    QString seedPath_;
};

// What the user is told when the settings could not be written, and where they were meant to go.
QString settingsNotSavedMessage(const QString& path, const QString& error);
