#pragma once

#include <core/settings/profilefile.h>
#include <core/settings/vessiksettings.h>

#include <QString>

// Where the settings file lives and how it is read and written. The file sits beside the program
// under the program's name with ".ini"; where that cannot be written, in the user's configuration
// folder. It is written to a temporary file and renamed into place, so a crash or a full disk
// never leaves half a file.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    static QString defaultPath(const QString& programFolder);

    // The file as it stands; empty when it is missing, unreadable or too large to be settings.
    ProfileFile load() const;

    // Writes the settings into the file as it stands, keeping whatever else it holds.
    bool save(const VessikSettings& settings, QString* error) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

// Tells the user that the settings could not be written and where they were meant to go.
void reportSettingsNotSaved(const QString& path, const QString& error);
