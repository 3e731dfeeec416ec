#pragma once

#include <core/device/transferlistener.h>
#include <ui/messageboxes.h>

#include <QObject>

#include <memory>

class ColourPanel;
class ConsolePane;
class DeviceSession;
class EditorPane;
class ProgramFiles;
class ProgramTools;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class SessionDialogue;
class TransferBarHost;
class TransferDialogue;
struct VessikSettings;

// The transfer bar: "送信" with its progress and the comment option, "Load LIST", "SN>" and the
// serial number, the send timer with its pacing and verification, and the editor's items that
// send lines as they are. The dialogues with the module run in core, wired to the session by
// SessionDialogue; the bar starts them and, as their listener, answers their questions with
// boxes the window does not wait in and shows what they tell.
class TransferBar : public QObject, public TransferListener {
    Q_OBJECT
public:
    TransferBar(DeviceSession& session, EditorPane& editor, ConsolePane& console,
                ProgramFiles& files, ProgramTools& tools, QWidget* window);
    ~TransferBar() override;

    ColourPanel* listingPanel() const { return Panel5; }
    ColourPanel* serialNumberPanel() const { return Panel6; }
    QLineEdit* serialNumberBox() const { return Edit2; }
    ColourPanel* sendPanel() const { return Panel2; }
    QLabel* progressLabel() const { return Label3; }
    QCheckBox* commentsBox() const { return CheckBox1; }

    // The send timer, its pacing and verification, in the sending menu.
    void addMenuItems(QMenu* sendingMenu);
    // The editor's "現在行をそのまま送信" and "選択行をそのまま送信", once its menu is made.
    void connectEditorItems();
    // Nothing runs at start, and "送信" waits for the port.
    void prepare();

    void sendOrAbort();
    void askSerialNumber();
    void askListing();
    void sendCaretLine();
    void sendSelectedLines();
    void chooseSendTimer(const QAction& interval);
    void devicePacedChanged();
    void verifyChanged();
    void utf8Changed();

    // BREAK or RESET, through the dialogue; false when nothing went.
    // The window is going away: whatever runs stops.
    void endDialogue();
    TransferDialogue& dialogue() const;
    // The bar's controls that tell at a glance whether the port is open.
    void showPortLook(bool open);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

    void phaseChanged(TransferPhase phase) override;
    void progress(int lineIndex, int lineCount) override;
    void serialNumber(const QString& number) override;
    void notice(const QString& text) override;
    void question(const TransferAsk& ask) override;
    void finished(const TransferOutcome& outcome) override;

private:
    void showIdle();

    void answerDialogue(MessageBoxes::Answer answer);

    DeviceSession& session_;
    EditorPane& editor_;
    ProgramFiles& files_;
    ConsolePane& console_;
    QWidget* window_;
    ColourPanel* Panel5 = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    ColourPanel* Panel6 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QLineEdit* Edit2 = nullptr;
    ColourPanel* Panel2 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<TransferBarHost> host_;
    SessionDialogue* link_ = nullptr;
    QAction* sendTimerItem_ = nullptr;
    QAction* devicePacedItem_ = nullptr;
    QAction* verifyItem_ = nullptr;
    QAction* utf8Item_ = nullptr;
};
