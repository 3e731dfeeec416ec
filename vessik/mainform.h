#pragma once

#include <core/basic/keywordhelpkeys.h>
#include <core/device/portentries.h>
#include <core/search/replaceanswer.h>
#include <core/search/searchsettings.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <vessik/startoptions.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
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

// The workbench's main window, made of parts that each own their controls and handlers: the
// connection bar, direct sending, the console, the byte monitor, the program editor with its
// files, tools, search and keyword help, and the transfer bar with the dialogues with the
// module. The window lays them out, builds the menus from their items, keeps the settings and
// wires the parts together; its handlers, named after the controls they serve, forward to the
// parts.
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

public Q_SLOTS:
    // Start and end.
    void FormCreate();
    void FormDestroy();
    void FormKeyDown(QKeyEvent* event);
    void showKeywordHelper(bool viewer, const QString& keyword = QString());
    void Dalvo11Click();
    void SynEdit1DblClick();

    // The serial connection.
    void listSerialPorts(QList<PortEntry>& entries);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void ComboBox4KeyDown(QKeyEvent* event);

    // Direct sending: line end, test mode, the command box, BREAK, RESET, control characters.
    void CheckBox2Click();
    void CheckBox4Click();
    void ComboBox3Change();
    void SpeedButton7Click();
    void SpeedButton9Click();
    void STX021Click();

    // The console.
    void Memo2KeyPress(QKeyEvent* event);
    void Memo2KeyDown(QKeyEvent* event);
    void N31Click();

    // The program editor: its keys, status texts, clipboard items and colours.
    void SynEdit1KeyDown(QKeyEvent* event);
    void SynEdit1KeyPress(QKeyEvent* event);
    void SynEdit1Paint();
    void N51Click();
    void N52Click();
    void CtrlX1Click();
    void N29Click();

    // Program files.
    void N7Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void File11Click();
    void SynEdit1DropFiles(const QStringList& paths);
    void N6Click();
    void N25Click();
    void PdfToTxtexe1Click();
    void getRefFileName();
    void makeFileListMenu(const QString& fname, int sw);

    // Program tools.
    void SpeedButton5Click();
    void SpeedButton6Click();
    void N48Click();
    void N26Click();
    void N28Click();
    void N46Click();

    // Search and replace.
    void N34Click();
    void N35Click();
    ReplaceAnswer SynEdit1ReplaceText(const QString& search, const QString& replace, int line,
                                      int column);
    void SearchNextExecuteExecute();
    void SearchPrevExecuteExecute();
    void CloseSearhTextExecute();

    // The byte monitor.
    void putStrToSg(const QString& sent);
    void StringGrid1DrawCell(QPainter* painter, int column, int row, const QRect& rect,
                             bool selected);
    void StringGrid1KeyDown(QKeyEvent* event);
    void N161Click();
    void N101Click();
    void SpeedButton11MouseDown();
    void SpeedButton11MouseUp();
    void SpeedButton12MouseDown();
    void SpeedButton12MouseUp();
    void Timer2Timer();

    // The dialogues with the module: program transfer, listing, serial number, lines as they are.
    void Timer1Timer();
    void SpeedButton4Click();
    void SpeedButton8Click();
    void SpeedButton10Click();
    void N39Click();
    void N40Click();

    // Options held as menu check marks.
    void N17Click();
    void N18Click();
    void N23Click();
    void N22Click();
    void N13Click();
    void N43Click();
    void N44Click();
    void N54Click();
    void N55Click();
    void N59Click();
    void N60Click();
    void N62Click();
    void N63Click();
    void N50msec1Click();
    void DevicePacedClick();
    void VerifyAfterSendClick();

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

    void applySettings(const VessikSettings& settings);
    VessikSettings collectSettings() const;
    StartDefaults startDefaults() const;

    void keywordHelpKey(KeywordKeyPlace place, QKeyEvent* event);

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
