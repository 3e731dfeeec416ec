#pragma once

#include <QString>

#include <optional>

class QWidget;

// A file chosen in the work area's save dialog, with the filter choice that was selected
// (1 "*.bas", 2 "*.txt", 3 "*.*").
struct TextSaveChoice {
    QString path;
    int filterChoice = 1;
};

// The viewer's file dialogs behind one interface, so tests answer them from a script instead of
// blocking on a modal window. Each dialog remembers its folder, filter and name from one opening
// to the next.
class ViewerDialogs {
public:
    virtual ~ViewerDialogs() = default;

    // OpenTextFileDialog1 of the work area; the chosen file, nothing on Cancel.
    virtual std::optional<QString> openTextFile(QWidget* owner) = 0;
    // SaveTextFileDialog1 of the work area; a non-empty proposedPath fills the name field (and
    // opens its folder).
    virtual std::optional<TextSaveChoice> saveTextFile(QWidget* owner,
                                                       const QString& proposedPath) = 0;
    // OpenDialog1 of the PDF text command.
    virtual std::optional<QString> openPdfFile(QWidget* owner) = 0;
};

// The dialogs in use: real modal ones unless a test has installed its own.
ViewerDialogs& viewerDialogs();
// Installs dialogs (not owned); nullptr puts the real ones back.
void setViewerDialogs(ViewerDialogs* dialogs);
