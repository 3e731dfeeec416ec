#pragma once

#include <platform/standardinput.h>
#include <ui/messageboxes.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

// What both programs' driven modes share: tests run the real program, give it commands on
// standard input, one a line, and read what it does on standard output, one report a line.

// Writes one report line and flushes it, so a reader sees it at once. CR and LF in it are written
// as "\r" and "\n".
void reportLine(const QString& line);

// Message and question boxes reported instead of shown ("message TEXT", "question TEXT ->
// ANSWER"); a question takes the next queued answer, or No (Cancel where offered).
class ReportedMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& text) override;
    Answer ask(QWidget* owner, const QString& text, Buttons buttons) override;

    std::deque<Answer> answers;
};

// Reads standard input and hands each line over as a command word and the rest of the line.
class StdinCommands : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& command, const QString& argument)>;
    explicit StdinCommands(Handler handler, QObject* parent = nullptr);

private:
    void takeCommands(const QByteArray& bytes);

    Handler handler_;
    StandardInput input_;
    QByteArray pending_;
};
