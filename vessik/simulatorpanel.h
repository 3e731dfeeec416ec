#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

class PinLamp;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSlider;
class QToolButton;
class SimulatedLink;

// "シミュレータ..." in the help menu: the simulated module as a board on the desk. A lamp for each
// pin shows what the program drives (its PWM duty beside it), a button for each pin holds it Low
// or High from outside, a slider sets each analogue input; the air's name can be changed, and the
// air's packets are logged as the module saw them. It follows the simulated port while that is
// open; with the port closed it waits, greyed.
class SimulatorPanel : public QDialog {
    Q_OBJECT
public:
    explicit SimulatorPanel(QWidget* parent = nullptr);

    // The help menu's item that opens the window's panel beside it, clear of the console;
    // usable while the simulated port is open.
    static QAction* addMenuItem(QMenu* helpMenu, QWidget* window, const QWidget* console);

private:
    struct PinRow {
        PinLamp* lamp;
        QToolButton* input;
        QLabel* duty;
    };

    QWidget* makePins();
    QWidget* makeAnalogueInputs();
    QWidget* makeAir();
    void follow();
    void refresh();
    void refreshLog();

    QPointer<SimulatedLink> link_;
    QList<PinRow> pins_;
    QList<QSlider*> sliders_;
    QList<QLabel*> sliderValues_;
    QLineEdit* airName_ = nullptr;
    QLabel* radio_ = nullptr;
    QLabel* closedNote_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QTimer refreshSoon_;
    quint64 loggedRevision_ = 0;
};
