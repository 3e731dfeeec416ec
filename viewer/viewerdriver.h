#pragma once

#include <ui/drivenmode.h>

#include <QObject>

#include <memory>

class TVessik2_Form;

// Drives a running viewer from commands on standard input and reports what it shows on standard
// output, one line each, as Vessik's --drive does, so a test can run the real program (an
// installed one too) without a screen. The program takes this mode when VESSIK2_DRIVE is set in
// its environment: its arguments are the user's keyword. Message boxes are reported instead of
// shown.
//
// Commands: ping, manual, index, pins, grab PNG, quit. Reports: pong, manual PATH, row TITLE (one
// for each row of the index as shown), pins 1|0 (the pin layout window is shown), message TEXT,
// done COMMAND, unknown COMMAND.
class ViewerDriver : public QObject {
    Q_OBJECT
public:
    // Reports boxes from now on, so those the window shows while it is made are reported too.
    ViewerDriver();
    ~ViewerDriver() override;

    // Starts taking commands for the window.
    void attach(TVessik2_Form& form);

private:
    void run(const QString& command, const QString& argument);

    TVessik2_Form* form_ = nullptr;
    std::unique_ptr<ReportedMessageBoxes> boxes_;
    std::unique_ptr<StdinCommands> commands_;
};
