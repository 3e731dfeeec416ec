#pragma once

#include <QString>

// The data folders of core/files/datafolders.h on this machine, and the files found in them.
// programFolder is the programs' own folder (tests give one of their own).

// ~/.local/share/Vessik, or wherever the desktop keeps its users' data.
QString userDataFolder();

// The first of the data folders where something of that name exists, as a full path; empty when
// none holds it.
QString findDataFile(const QString& programFolder, const QString& name);

// The manual text file the programs use: the newest name over all the data folders; empty when
// there is none.
QString findRefFile(const QString& programFolder);

// The folder for a file made for the user, such as a manual text from a PDF: the programs' own
// folder when it can be written, else the user's data folder (which may not exist yet).
QString madeFilesFolder(const QString& programFolder);
