#pragma once

#include <QString>

#include <functional>

class QObject;

// The manual look-up in the viewer program, without waiting on it: a running viewer is asked in
// one request to come to the front (restored first when asked) and to search the keyword;
// without one that answers, the viewer program in the folder is started with the keyword as its
// argument. done, when given, learns afterwards whether a running viewer took the request; it
// runs on context's thread and never once context is gone.
void openViewer(QObject* context, const QString& viewerClass, const QString& programFolder,
                const QString& keyword, bool restoreIfMinimized,
                std::function<void(bool reached)> done = {});

// Asks a running viewer to close as its user would, and waits until it has.
void closeViewer(const QString& viewerClass);
