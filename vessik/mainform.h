#pragma once

#include <core/search/searchsettings.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <vessik/startoptions.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QStringList>

class ByteMonitorPane;
class ConnectionBar;
class ConnectionKeeper;
class ConsolePane;
class EditorPane;
class EditorSearch;
class FaceChoice;
class KeywordHelper;
class ProgramFiles;
class ProgramTools;
class QActionGroup;
class QStatusBar;
class SendControls;
class StatusPanels;
class TransferBar;
class MainFormGraph;

// The workbench's main window, made of parts that each own their controls and the work behind
// them: the connection bar, direct sending, the console, the byte monitor, the program editor
// with its files, tools, search and keyword help, and the transfer bar with the dialogues with
// the module. The window lays them out, builds the menus from their items, keeps the settings
// and wires the parts together; the controls are connected to their parts. The driver and the
// tests reach the parts through the accessors below.
class TVessik_MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TVessik_MainForm(const StartOptions& options = {}, QWidget* parent = nullptr);
    ~TVessik_MainForm() override;

    QString settingsPath() const { return settingsPath_; }
    // The connection to the module that the window shows and drives.
    DeviceSession& session() { return *session_; }
    // The manual text file the look-up uses; empty while none is known.
    QString refFileName() const;
    // At start: names the recovery files the last run wrote without asking (it crashed or was
    // ended by the desktop).
    void tellUntoldRecoveries();

    // The parts.
    ProgramFiles& files() { return *files_; }
    TransferBar& transferBar() { return *transferBar_; }
    KeywordHelper& keywordHelper() { return *keywordHelper_; }
    ByteMonitorPane& byteMonitor() { return *byteMonitor_; }
    ConnectionBar& connectionBar() { return *connectionBar_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createParts();
    void layOutControls(QWidget* clientArea);
    void createMenus();
    void createContextMenus();
    void createActions();
    void connectHandlers();
    // Everything after the parts are made: the settings read once, the ports listed, the
    // command list, the keyword candidates and the manual found.
    void start();
    // The end, once: the unsaved text kept, the dialogue stopped, the port closed, every setting
    // written and the viewer asked to close.
    void shutDown();

    void applySettings(const VessikSettings& settings);
    VessikSettings collectSettings() const;
    StartDefaults startDefaults() const;

    // The parts.
    DeviceSession* session_ = nullptr;
    ConnectionKeeper* keeper_ = nullptr;
    ConnectionBar* connectionBar_ = nullptr;
    ConsolePane* console_ = nullptr;
    SendControls* sendControls_ = nullptr;
    ByteMonitorPane* byteMonitor_ = nullptr;
    EditorPane* editorPane_ = nullptr;
    KeywordHelper* keywordHelper_ = nullptr;
    ProgramFiles* files_ = nullptr;
    ProgramTools* tools_ = nullptr;
    EditorSearch* search_ = nullptr;
    FaceChoice* faceChoice_ = nullptr;
    TransferBar* transferBar_ = nullptr;

    QStatusBar* StatusBar1 = nullptr;
    StatusPanels* statusPanels_ = nullptr;
    // The window's own shortcuts.
    QActionGroup* ActionList1 = nullptr;
    // The search dialog's settings, shared by the editor's search and the console's.
    SearchSettings searchSettings_;

    StartOptions options_;
    QString programFolder_;
    QString settingsPath_;
    // The plot window and the console's arrival times (mainformgraph.h).
    MainFormGraph* graph_ = nullptr;
    bool destroyed_ = false;
};
