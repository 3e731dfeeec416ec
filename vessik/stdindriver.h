#pragma once

#include <ui/drivenmode.h>

#include <QObject>
#include <QStringList>

#include <memory>

class TVessik_MainForm;

// Drives a running window from commands on standard input and reports what it does on standard
// output, one line each, so a test can run the real program against a real or simulated module
// and see its boxes without a screen. Message and question boxes are answered here instead of
// being shown; a question takes the next queued answer, or No (Cancel where offered).
//
// Commands: ping, open PATH, close, load PATH, append TEXT, save, send, sn, list,
// answer yes|no|cancel, grab PNG, trigger ITEM, click BUTTON (in any of the window's windows),
// log PATH, pdf PATH, popup WORD, lookup WORD, type TEXT (at the console's caret, then Enter),
// text, state, console, title, manual, graph (the plot window's series), graphgrab PNG, graphpng
// PATH, graphcsv PATH (the plot window's saves, answered with PATH), consolesave PATH (the
// console's save, answered with PATH), quit. Reports: pong, message TEXT, question TEXT ->
// ANSWER, text BYTES SHA1, popup COUNT SELECTED excerpt LINES, state …, console LINE, title TEXT
// (the window's), manual PATH, graph LINES NAME=POINTS:LAST …, done COMMAND, unknown COMMAND. A
// CR in a box's text is written as "\r".
class StdinDriver : public QObject {
    Q_OBJECT
public:
    // Answers boxes from now on, so those the window shows while it is made are reported too.
    StdinDriver();
    ~StdinDriver() override;

    // Starts taking commands for the window.
    void attach(TVessik_MainForm& form);

private:
    void run(const QString& command, const QString& argument);
    void reportGraph();

    class Dialogs;
    class EditorBoxes;

    TVessik_MainForm* form_ = nullptr;
    std::unique_ptr<ReportedMessageBoxes> boxes_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<EditorBoxes> editorBoxes_;
    std::unique_ptr<StdinCommands> commands_;
};
