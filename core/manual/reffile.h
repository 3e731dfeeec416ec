#pragma once

#include <core/files/datafolders.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The manual text file: a plain-text copy of the module's software reference manual that lies
// in one of the programs' data folders. Both programs find it and read it the same way.

// The file-system wildcard a manual text file's name matches.
QString refFilePattern();

// Whether a file name (without folder) matches refFilePattern; letter case is ignored, as the
// file system ignores it when it lists a folder.
bool isRefFileName(const QString& fileName);

// The manual among the names of one folder's files: of those matching refFilePattern, the last
// in Japanese case-insensitive text order, whatever locale the process runs under (so "1.9"
// comes after "1.10", and "_10" after "_1_x"); empty when none matches, and the caller keeps the
// manual it knew.
QString pickRefFileName(const QStringList& fileNames);

// The manual over several folders, given in look-up order (dataFolders): the name
// pickRefFileName takes over all their files, in the first folder that holds it; empty when no
// folder holds a manual.
QString pickRefFilePath(const QList<FolderFiles>& folders);

// The lines of the manual text file's bytes: UTF-8 unless a byte-order mark names another
// encoding; lines end in CR LF, LF or CR.
QStringList refTextLines(const QByteArray& bytes);
