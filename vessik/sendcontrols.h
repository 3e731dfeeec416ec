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

    QComboBox* commandBox() const { return commandBox_; }
    ColourPanel* lineEndPanel() const { return lineEndPanel_; }
    ColourPanel* testModePanel() const { return testModePanel_; }
    ColourPanel* resetPanel() const { return resetPanel_; }
    ColourPanel* breakPanel() const { return breakPanel_; }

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
    QComboBox* commandBox_ = nullptr;
    QCheckBox* crBox_ = nullptr;
    QCheckBox* crlfBox_ = nullptr;
    ColourPanel* lineEndPanel_ = nullptr;
    QCheckBox* testModeBox_ = nullptr;
    ColourPanel* testModePanel_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    ColourPanel* resetPanel_ = nullptr;
    QPushButton* breakButton_ = nullptr;
    ColourPanel* breakPanel_ = nullptr;
};
