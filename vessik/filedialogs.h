#pragma once

#include <QString>

#include <optional>

class QWidget;

// A file chosen in the save dialog, with the filter choice that was selected (1 "*.bas",
// 2 "*.txt", 3 "*.*").
struct SaveChoice {
    QString path;
    int filterChoice = 2;
};

// The open and save dialogs of program files and the about box, behind one interface so tests
// answer them from a script instead of blocking on a modal window. Each dialog remembers its last
// filter choice and file name from one opening to the next.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The open dialog in folder; the chosen file, nothing on Cancel.
    virtual std::optional<QString> openProgram(QWidget* owner, const QString& folder) = 0;

    // The save dialog in folder. A non-empty proposedName fills the name field and a filterChoice
    // of 1 to 3 selects that filter; otherwise both stay as the dialog last had them.
    virtual std::optional<SaveChoice> saveProgram(QWidget* owner, const QString& folder,
                                                  const QString& proposedName,
                                                  int filterChoice) = 0;

    // The open dialog for a PDF to make a manual text file of ("*.pdf"); nothing on Cancel.
    virtual std::optional<QString> openPdf(QWidget* owner) = 0;

    // The save dialog for the console's text ("*.txt") and for its log file ("*.log"), with a
    // proposed file name; nothing on Cancel. The program asks about overwriting itself.
    virtual std::optional<QString> saveConsoleText(QWidget* owner, const QString& proposedName) = 0;
    virtual std::optional<QString> chooseConsoleLog(QWidget* owner,
                                                    const QString& proposedName) = 0;

    // The plot window's save dialogs: its picture ("*.png") and its readings ("*.csv"), with a
    // proposed file name; nothing on Cancel. The program asks about overwriting itself.
    virtual std::optional<QString> saveGraphPicture(QWidget* owner,
                                                    const QString& proposedName) = 0;
    virtual std::optional<QString> saveGraphTable(QWidget* owner, const QString& proposedName) = 0;

    virtual void showAbout(QWidget* owner) = 0;
};

// The dialogs in use: the program's own unless a test has installed its own.
FileDialogs& fileDialogs();
// Installs dialogs (not owned); nullptr puts the real ones back.
void setFileDialogs(FileDialogs* dialogs);
