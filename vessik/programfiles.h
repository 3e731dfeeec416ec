#pragma once

#include <core/files/programfile.h>
#include <core/files/recentfiles.h>
#include <ui/messageboxes.h>

#include <QObject>
#include <QStringList>

#include <functional>

class ConsolePane;
class EditorPane;
class QAction;
class QMenu;
class UnsavedText;
struct VessikSettings;

// The program editor's files: new, open, save as, save, the recent files and files dropped on
// the editor. The window's title is the path of the file the editor holds, marked while the
// editor differs from it. Text that differs is never replaced without the user's word, and is
// kept in the recovery folder before it goes.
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
    // Each says whether the text was written.
    bool saveAs();
    bool save();
    void openRecent(const QString& path);
    void dropFiles(const QStringList& paths);
    // The recent list and its menu items after the change.
    void updateRecentFiles(const QString& path, RecentChange change);

    // Whether the editor's text may go: yes when it does not differ from its file, else the
    // user's answer to "変更を保存しますか？" (はい saves it first; a save that does not happen
    // keeps it).
    bool mayReplaceText();
    // The same question for work that must not wait in it (a dialogue with the module): the
    // answer goes to `then` once the box closes, at once when there is nothing to ask.
    void askToReplaceText(const std::function<void(bool mayReplace)>& then);
    // A listing read back from the module replaces the text as one undo step (the user agreed
    // before); no file is current afterwards.
    void loadListing(const QStringList& lines);
    // The program ends: text that was never saved is kept in the recovery folder; asked says
    // whether the user was asked about it, and when not, the next start names the file.
    void programEnds(bool asked);
    // Names the recovery files the last run wrote without asking, once.
    void tellUntoldRecoveries();

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

private:
    bool loadProgram(const QString& path);
    void loadText(const QStringList& lines);
    bool writeProgram(const QString& path);
    bool saveBeforeReplacing();
    // The editor is empty or holds what its file holds: the text may go without a word.
    bool nothingToAsk() const;
    // Whether the text may go once the user answered "変更を保存しますか？".
    bool replaceAfter(MessageBoxes::Answer answer);
    QString currentPath() const;

    EditorPane& editor_;
    ConsolePane& console_;
    QWidget* window_;
    QAction* N4 = nullptr;
    QList<QAction*> recentItems_; // File11 to File101
    QString lastPath_;
    QStringList fileList_;
    // How the last program file was written, so a save writes it back the same way.
    ProgramFileFormat fileFormat_;
    // The file the title names was read with stand-ins or mixed line ends: overwriting it unedited
    // would change it, so "上書き保存" asks first.
    bool changesOnSave_ = false;
    UnsavedText* unsaved_ = nullptr;
};
