#pragma once

#include <core/basic/keywordhelpkeys.h>
#include <core/device/lineparameters.h>
#include <core/device/portentries.h>
#include <core/files/programfile.h>
#include <core/manual/reflinescache.h>
#include <core/monitor/bytemonitor.h>
#include <core/search/replaceanswer.h>
#include <core/search/searchengine.h>
#include <core/search/searchsettings.h>
#include <core/settings/colournotation.h>
#include <core/settings/vessiksettings.h>
#include <session/devicesession.h>
#include <ui/consolelogfile.h>
#include <vessik/startoptions.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class ByteGridView;
class CodeEditor;
class ColourPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class StatusLight;
class StatusLightController;
class QActionGroup;
class QTextBlock;
class StatusPanels;
class TSynSampleSyn;
class MainFormTransferHost;
class TransferDialogue;
class DeviceListDialog;
class FrameThrottle;
class ConsoleText;
class MainFormGraph;

// The workbench's main window: the serial connection, command box, console, byte monitor, tool
// row, program editor and status bar. Controls carry the names the handlers refer to them by.
class TVessik_MainForm : public QMainWindow {
    Q_OBJECT
    friend class MainFormTransferHost;

public:
    explicit TVessik_MainForm(const StartOptions& options = {}, QWidget* parent = nullptr);
    ~TVessik_MainForm() override;

    QString settingsPath() const { return settingsPath_; }
    // The connection to the module that the window shows and drives.
    DeviceSession& session() { return *session_; }
    // The manual text file the look-up uses; empty while none is known.
    QString refFileName() const { return RefFileName; }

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
    void portConnectionLost(const QString& reason);
    void AutoReconnectClick();
    // The port list follows the serial devices that come and go; a lost port is reopened.
    void watchPorts();
    void tryReconnect();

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
    void ConsoleSaveClick();
    void ConsoleLogClick();
    void ConsoleFindClick();
    void searchConsole(bool backwards);
    void errorStop(const QString& message);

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
    void openSearchDialog(bool replace);
    void searchOrReplace(bool replace, bool backwards);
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createContextMenus();
    void createActions();
    void connectHandlers();

    void applySettings(const VessikSettings& settings);
    VessikSettings collectSettings() const;
    StartDefaults startDefaults() const;
    void loadCommandList();

    void fillPortList();
    void clearTransferFlags();
    void showLineEndWarning();
    void showTestModeWarning();
    void showPortLook(bool open);
    void appendConsoleLine(const QString& line);
    void showConsoleLines();
    void showConsoleNote(const QString& text);
    void showDialogueIdle();
    void createHighlighter();
    void applyEditorColours();
    bool editorKey(QKeyEvent* event);
    void keywordHelpKey(KeywordKeyPlace place, QKeyEvent* event);
    QStringList editorLines() const;
    void showCandidates(const QString& word, bool fromCaret);
    QStringList manualLines();
    bool loadProgram(const QString& path);
    void loadText(const QStringList& lines);
    bool writeProgram(const QString& path);
    void keepUnsavedText();
    void replaceEditorLines(const QStringList& lines);
    void endDialogue();
    void copyGridSelection(ByteMonitor::CopyForm form);
    void setSendTimerCaption(const QString& caption);

    // Controls, by area from top to bottom.
    StatusLight* ApdStatusLight1 = nullptr;
    StatusLight* ApdStatusLight2 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    ColourPanel* Panel1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    ColourPanel* Panel5 = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    ColourPanel* Panel6 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QAction* ConsoleSave = nullptr;
    QAction* ConsoleLog = nullptr;
    QAction* ConsoleFind = nullptr;
    ConsoleLogFile consoleLog_;
    // The console's own engines, so a search there leaves the editor's marks as they are.
    PlainSearchEngine consoleSearch_;
    RegexSearchEngine consoleRegexSearch_;
    QPlainTextEdit* Memo2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    ColourPanel* Panel7 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    ColourPanel* Panel8 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    ByteGridView* StringGrid1 = nullptr;
    QPushButton* SpeedButton11 = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* SpeedButton13 = nullptr;
    QPushButton* SpeedButton14 = nullptr;
    QWidget* Panel9 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    ColourPanel* Panel2 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    ColourPanel* Panel4 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    ColourPanel* Panel3 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    CodeEditor* SynEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    StatusPanels* statusPanels = nullptr;

    // Components without a window.
    StatusLightController* ApdSLController1 = nullptr;
    QActionGroup* ActionList1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Menus and their items.
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction *N7 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N6 = nullptr;
    QList<QAction*> recentFileItems; // File11 to File101
    QAction *N34 = nullptr, *N35 = nullptr;
    QAction *N11 = nullptr, *N17 = nullptr, *N18 = nullptr;
    QAction* caretShapeItem = nullptr;
    QAction *N13 = nullptr, *N14 = nullptr, *N15 = nullptr, *N16 = nullptr;
    QAction *N21 = nullptr, *N23 = nullptr, *N22 = nullptr;
    QAction *N29 = nullptr, *N26 = nullptr, *N46 = nullptr, *N28 = nullptr, *N48 = nullptr;
    QAction *N58 = nullptr, *N59 = nullptr, *N60 = nullptr;
    QAction *N61 = nullptr, *N62 = nullptr, *N63 = nullptr;
    QAction* sendTimerItem = nullptr;
    QList<QAction*> sendTimerItems; // "50 msec" to "500 msec"
    QAction* DevicePaced = nullptr;
    QAction* VerifyAfterSend = nullptr;
    QAction* AutoReconnect = nullptr;
    QTimer* portWatch_ = nullptr;
    QTimer* reconnectTimer_ = nullptr;
    // The port last opened by the user, to be reopened the same way after it was lost.
    struct OpenedPort {
        QString portName;
        LineParameters parameters;
        QString entryText;
    };
    std::optional<OpenedPort> lastOpened_;
    QAction* Dalvo11 = nullptr;
    QAction *autoOffItem = nullptr, *N54 = nullptr, *N55 = nullptr;
    QAction *PdfToTxtexe1 = nullptr, *N25 = nullptr;
    QAction *N31 = nullptr, *N42 = nullptr, *N43 = nullptr, *N44 = nullptr;
    QList<QAction*> controlCharacterItems; // STX021 to CRLF0D0A1
    QAction *N51 = nullptr, *N52 = nullptr, *CtrlX1 = nullptr, *N39 = nullptr, *N40 = nullptr;
    QAction *N161 = nullptr, *N101 = nullptr;
    QAction *FileOpenExecute = nullptr, *SearchExecute = nullptr, *SearchNextExecute = nullptr,
            *SearchPrevExecute = nullptr, *SearchReplaceExecute = nullptr,
            *SearchReplaceUpdate = nullptr, *FileSaveExecute = nullptr, *FileNewExecute = nullptr,
            *CloseSearhText = nullptr;

    // Fields.
    bool FSearchFromCaret = false;
    QString comNameString;
    QString lastPath;
    QStringList fileList;
    int sgCurMode = 0;
    QString RefFileName;
    ColourValue commentColour = 0;
    ColourValue basicColour = 0;
    ColourValue reserveColour = 0;
    ColourValue stringColour = 0;
    ColourValue searchColour = 0;

    StartOptions options_;
    QString programFolder_;
    QString settingsPath_;
    DeviceSession* session_ = nullptr;
    std::unique_ptr<MainFormTransferHost> transferHost_;
    FrameThrottle* consoleFrame_ = nullptr;
    FrameThrottle* gridFrame_ = nullptr;
    std::unique_ptr<TransferDialogue> transfer_;
    TSynSampleSyn* HL = nullptr;
    SearchSettings searchSettings;
    PlainSearchEngine SynEditSearch1;
    RegexSearchEngine SynEditRegexSearch1;
    SearchEngine* currentSearchEngine_ = nullptr;
    bool textLengthStale_ = true;
    // How the last program file was written, so a save writes it back the same way.
    ProgramFileFormat fileFormat_;
    // The editor text as last loaded or saved.
    QString storedText_;
    RefLinesCache manualCache_;
    // The console's lines: received ones wait to be shown together once a frame.
    std::unique_ptr<ConsoleText> consoleText_;
    DeviceListDialog* deviceList_ = nullptr;
    // The plot window and the console's arrival times (mainformgraph.h).
    MainFormGraph* graph_ = nullptr;
    bool destroyed_ = false;
};
