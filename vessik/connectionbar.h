#pragma once

#include <core/device/connectionloss.h>
#include <core/device/portentries.h>
#include <vessik/keywordkeys.h>
#include <vessik/startoptions.h>

#include <QObject>

class ColourPanel;
class ConnectionKeeper;
class DeviceListDialog;
class DeviceSession;
class QAction;
class QColor;
class QComboBox;
class QMenu;
class QPushButton;
class StatusLight;
class StatusLightController;
struct VessikSettings;

// The main window's connection: the status lights, the port list, searching again, the device
// list, OPEN/CLOSE and the four line parameter boxes, with "自動再接続". It opens and closes the
// port through the connection keeper and shows what the keeper reports; other parts follow the
// port's look through portLook().
class ConnectionBar : public QObject {
    Q_OBJECT
public:
    ConnectionBar(DeviceSession& session, ConnectionKeeper& keeper, const StartOptions& options,
                  KeywordKeys keywordKeys, QWidget* window);

    StatusLight* sendLight() const { return ApdStatusLight1; }
    StatusLight* receiveLight() const { return ApdStatusLight2; }
    QComboBox* portList() const { return ComboBox4; }
    QPushButton* searchAgainButton() const { return SpeedButton3; }
    QPushButton* deviceManagerButton() const { return SpeedButton2; }
    ColourPanel* openPanel() const { return Panel1; }
    QComboBox* baudBox() const { return ComboBox2; }
    QComboBox* dataBitsBox() const { return ComboBox1; }
    QComboBox* stopBitsBox() const { return ComboBox5; }
    QComboBox* parityBox() const { return ComboBox6; }

    // "自動再接続", in the menu of the send settings.
    void addMenuItems(QMenu* sendMenu);

    // The ports as every front end lists them, with the paths the user named (on the command
    // line, typed into the port box, or opened last time) while they exist.
    void listSerialPorts(QList<PortEntry>& entries) const;
    void fillPortList();
    // The port named on the command line, else the entry last opened as the settings remember
    // it, is selected; with --open it is opened too.
    void selectStartingPort();
    void setUnlitColour(const QColor& colour);

    void openOrClose();
    void searchAgain();
    void showDeviceList();
    void portListKey(QKeyEvent* event);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // OPEN or CLOSE was pressed, before anything else happens.
    void openOrCloseAsked();
    // The user's OPEN (or --open) opened the port; a reopening after a loss is not this.
    void opened();
    // Everything that tells at a glance whether the port is open follows this.
    void portLook(bool open);
    // A line of the workbench's own for the console.
    void note(const QString& text);

private:
    void showPortLook(bool open);
    void showLineLost(const QString& label, const QString& reason, LossOutcome outcome);
    void showReopened(const QString& portName, const QString& label);
    void showPorts(const QList<PortEntry>& ports);
    // The port the box names: its entry, or what was typed into it.
    QString portNameShown() const;
    // Whether the box shows text of the user's own rather than the entry chosen.
    bool showsTypedText() const;
    // A path the user named is listed from now on while it exists. Says whether the list was
    // filled again to show it (a path that is listed already, or does not exist, is left alone).
    bool listNamedPath(const QString& name);
    void selectPort(const QString& portName);

    DeviceSession& session_;
    ConnectionKeeper& keeper_;
    StartOptions options_;
    KeywordKeys keywordKeys_;
    QWidget* window_;
    StatusLight* ApdStatusLight1 = nullptr;
    StatusLight* ApdStatusLight2 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    ColourPanel* Panel1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    StatusLightController* ApdSLController1 = nullptr;
    QAction* autoReconnectItem_ = nullptr;
    DeviceListDialog* deviceList_ = nullptr;
    // The entry text of the port last opened, as the settings keep it.
    QString comName_;
    // Paths the user named, listed while they exist.
    QStringList namedPorts_;
};
