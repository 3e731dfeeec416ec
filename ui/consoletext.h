#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

class QPlainTextEdit;
class QTextBlock;

// The console's lines: what the module sent and what the workbench wrote, appended at the end.
// Lines arrive in bursts, so they wait and are laid out together once a frame (show()); a request
// or transfer counts them, waiting ones included, to see whether the module has answered.
//
// After a line of its own or one the module sent, the console puts the caret on a fresh empty line
// below it, so a command the user types there is sent alone and never joins text already shown.
// After a prompt the caret stays right behind it, where the module expects the command. The fresh
// line holds only what the user types: it is no console line and is never counted.
class ConsoleText {
public:
    explicit ConsoleText(QPlainTextEdit& edit);

    // A line to be shown with the next show().
    void append(const QString& line);
    // Lays the waiting lines out at the end and scrolls to it. What the user has begun typing on
    // the fresh line stays below them, where the caret is.
    void show();

    // The console's lines, counted from 0: those shown, then those waiting; not the fresh line.
    int lineCount() const;
    QString line(int index) const;

    // Empties the console ("クリア").
    void clear();
    // Removes the caret's line with its line break, so no empty line is left where it stood
    // (Enter on a line: the module echoes what it is sent).
    void removeCaretLine();
    // Keeps the caret's line and puts the caret on a new empty line below it (Enter in test
    // mode, where the module does not echo the tokens typed).
    void keepCaretLine();

private:
    int shownLineCount() const;
    void removeBlock(const QTextBlock& block);

    QPlainTextEdit& edit_;
    QStringList waiting_;
    // When each waiting line came; the lines carry it once shown (consolestamps.h).
    QList<QTime> waitingTimes_;
    // Reading the wall clock for every line of a flood costs more than showing it: the time is
    // the last reading of it plus a cheap monotonic count, read again once a minute.
    QTime now();
    QTime clockBase_;
    QElapsedTimer sinceBase_;
    // The document's last line is the fresh line the caret was put on.
    bool freshLine_ = false;
};
