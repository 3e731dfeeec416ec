#pragma once

#include <core/files/programfile.h>

#include <QObject>
#include <QStringList>

class ConsolePane;
class EditorPane;
class QAction;
class QMenu;
struct VessikSettings;

// The program editor's files: new, open, save as, save, the recent files and files dropped on
// the editor. The window's title is the path of the file the editor holds. Text that was never
// saved is kept in the recovery folder before it is replaced.
class ProgramFiles : public QObject {
    Q_OBJECT
public:
    ProgramFiles(EditorPane& editor, ConsolePane& console, QWidget* window);

    // Everything of the file menu but its last item.
    void addMenuItems(QMenu* fileMenu);
    // "上書き保存", enabled once the editor holds a file.
    QAction* saveItem() const { return N4; }

    void newProgram();
    void open();
    void saveAs();
    void save();
    void openRecent(const QString& path);
    void dropFiles(const QStringList& paths);
    // sw 1 puts the file first in the recent list, -1 takes it out.
    void makeFileListMenu(const QString& fname, int sw);

    // Replaces the whole text, as a file or a listing read back does: what was there is kept
    // first when it was never saved, and the new text starts a fresh undo history.
    void loadText(const QStringList& lines);
    void keepUnsavedText();

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

private:
    bool loadProgram(const QString& path);
    bool writeProgram(const QString& path);

    EditorPane& editor_;
    ConsolePane& console_;
    QWidget* window_;
    QAction* N4 = nullptr;
    QList<QAction*> recentItems_; // File11 to File101
    QString lastPath_;
    QStringList fileList_;
    // How the last program file was written, so a save writes it back the same way.
    ProgramFileFormat fileFormat_;
    // The editor text as last loaded or saved.
    QString storedText_;
};
