#pragma once

#include <core/device/lineendchoice.h>

#include <QObject>

class ColourPanel;
class ConsolePane;
class DeviceSession;
class QCheckBox;
class QComboBox;
class QPushButton;
struct VessikSettings;

// Sending straight to the module: the command box, the line end and test mode beside the
// console, BREAK and RESET. What goes out is the session's to decide; these controls ask for it
// and show the choices, warning colours included.
class SendControls : public QObject {
    Q_OBJECT
public:
    SendControls(DeviceSession& session, ConsolePane& console, const QString& programFolder,
                 QObject* parent);

    QComboBox* commandBox() const { return ComboBox3; }
    ColourPanel* lineEndPanel() const { return Panel7; }
    ColourPanel* testModePanel() const { return Panel8; }
    ColourPanel* resetPanel() const { return Panel4; }
    ColourPanel* breakPanel() const { return Panel3; }

    // The user's command list beside the program, or the built-in commands.
    void loadCommandList();

    void lineEndBoxChanged(LineEndBox changed);
    void testModeChanged();
    void commandChosen();
    void sendBreak();
    void sendReset();
    // BREAK and RESET show whether the port is open.
    void showPortLook(bool open);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

private:
    LineEndChoice lineEndShown() const;
    void showLineEndWarning();
    void showTestModeWarning();

    DeviceSession& session_;
    ConsolePane& console_;
    QString programFolder_;
    QComboBox* ComboBox3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    ColourPanel* Panel7 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    ColourPanel* Panel8 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    ColourPanel* Panel4 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    ColourPanel* Panel3 = nullptr;
};
