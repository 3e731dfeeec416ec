#pragma once

#include <core/search/searchengine.h>
#include <ui/consolelogfile.h>
#include <ui/consolesearchtarget.h>
#include <vessik/keywordkeys.h>

#include <QObject>

#include <memory>

class ConsoleText;
class ConsoleView;
class DeviceSession;
class FrameThrottle;
class QAction;
class QMenu;
class StatusPanels;
struct SearchSettings;
struct VessikSettings;

// The console: the module's lines as they arrive and the workbench's own notes, a terminal for
// lines typed and sent with Enter, and its menu: clearing, saving, logging, searching, whether
// an error stop shows its box, and the control characters to type.
class ConsolePane : public QObject {
    Q_OBJECT
public:
    // The search settings are the search dialog's, shared with the editor's search.
    ConsolePane(DeviceSession& session, SearchSettings& searchSettings, StatusPanels& statusPanels,
                KeywordKeys keywordKeys, QWidget* window);
    ~ConsolePane() override;

    ConsoleView* console() const { return Memo2; }
    // The console's lines, those still waiting for the next frame included.
    ConsoleText& text() const { return *text_; }
    // Lines arrived are shown once a frame.
    FrameThrottle* frame() const { return frame_; }

    void createMenu();
    // PopupMenu1, the console's context menu.
    QMenu& menu() const { return *PopupMenu1; }

    // One console line per received line or prompt.
    void appendLine(const QString& line);
    // A line of the workbench's own, shown at once after what has arrived.
    void showNote(const QString& text);
    void showLines();
    // Empties the box itself; the module's pending line and the grid stay.
    void clearShownText();
    void focus();

    void keyPress(QKeyEvent* event);
    void keyDown(QKeyEvent* event);
    void clear();
    void save();
    void toggleLog();
    void find();
    void search(bool backwards);
    void insertControl(const QString& item);
    void showErrorBoxes(bool on);
    // A console line that names a program line (an error report, a line of a comparison) was
    // double-clicked or chosen with "エディターの該当行へ".
    void goToNamedLine(qsizetype heldLine);

    // "エラーメッセージを表示": whether the module's error reports show their box.
    bool errorBoxesWanted() const;
    // "表示する行数...": how many lines the box holds before the oldest go to the session file.
    void askHeldLines();
    void setHeldLines(int lines);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

Q_SIGNALS:
    // The editor's caret is to go to the program line with this number.
    void programLineAsked(qint64 number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DeviceSession& session_;
    SearchSettings& searchSettings_;
    StatusPanels& statusPanels_;
    KeywordKeys keywordKeys_;
    QWidget* window_;
    ConsoleView* Memo2 = nullptr;
    std::unique_ptr<ConsoleText> text_;
    FrameThrottle* frame_ = nullptr;
    ConsoleLogFile log_;
    // The console's own engines, so a search there leaves the editor's marks as they are.
    PlainSearchEngine plainSearch_;
    RegexSearchEngine regexSearch_;
    QMenu* PopupMenu1 = nullptr;
    QAction* logItem_ = nullptr;
    QAction* N42 = nullptr;
    QAction* goToLineItem_ = nullptr;
    // What the last search found in the session file, until the caret moves.
    std::optional<SpilledHit> spilledHit_;
};
