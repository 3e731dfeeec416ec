#pragma once

#include <QString>

// The manual look-up in the viewer program: a running viewer is found by its window class, brought
// to the front (restored first when asked) and given the keyword, which runs its search; without
// one the viewer program in the folder is started with the keyword as its argument.
void openViewer(const QString& viewerClass, const QString& programFolder, const QString& keyword,
                bool restoreIfMinimized);

// Asks a running viewer to close as its user would.
void closeViewer(const QString& viewerClass);
