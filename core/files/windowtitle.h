#pragma once

#include <QString>

// The main window's title is the full path of the file the editor holds, or the application
// title when it holds none, with a leading "*" while the editor differs from that file. A full
// path never starts with "*", nor does the application title, so the mark is never part of one.

// The title with the mark when modified, without it otherwise, whichever it had before.
QString markedTitle(const QString& title, bool modified);

// What the title names: the file's path or the application title, without the mark.
QString titledPath(const QString& title);
