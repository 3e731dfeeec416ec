#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The programs find the files delivered with them (the sample manual, the pin picture) and the
// files the user adds (a manual made from a PDF, a command list) in up to three folders, so that
// the build's single folder and an installation in a prefix the user cannot write both work.

// The user's folder for them, inside the desktop's data location (~/.local/share); both programs
// share it.
QString userDataFolderIn(const QString& dataLocation);

// The folders looked in, first to last: the programs' own folder, the user's data folder, and
// the installation's shared folder beside the programs' (P/share/vessik for programs in P/bin).
// A file in an earlier folder hides one of the same name in a later one.
QStringList dataFolders(const QString& programFolder, const QString& userDataFolder);

// Where a file the programs make for the user goes (a manual text made from a PDF): the
// programs' own folder when it can be written, else the user's data folder.
QString folderForMadeFiles(const QString& programFolder, bool programFolderWritable,
                           const QString& userDataFolder);

// One folder and the names of the files in it, as a listing hands them over.
struct FolderFiles {
    QString folder;
    QStringList fileNames;
};
