#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ConsoleSpill;
class ConsoleView;

// The console's lines: what the module sent and what the workbench wrote, appended at the end.
// Lines arrive in bursts, so they wait and are laid out together once a frame (show()); a request
// or transfer counts them, waiting ones included, to see whether the module has answered.
//
// After a line of its own or one the module sent, the console puts the caret on a fresh empty line
// below it, so a command the user types there is sent alone and never joins text already shown.
// After a prompt the caret stays right behind it, where the module expects the command. The fresh
// line holds only what the user types: it is no console line and is never counted.
//
// The box holds the latest lines (heldLines()); older ones go to the session file, so a line is
// never lost to a save or a search. Lines are counted from the first of the session (since the
// last clear), those in the file included.
class ConsoleText {
public:
    static constexpr int kDefaultHeldLines = 100'000;
    static constexpr int kFewestHeldLines = 100;
    static constexpr int kMostHeldLines = 10'000'000;

    // spillFolder: where the session file goes; empty for the user's cache folder.
    explicit ConsoleText(ConsoleView& view, const QString& spillFolder = {});
    ~ConsoleText();

    // A line to be shown with the next show().
    void append(const QString& line);
    // Lays the waiting lines out at the end and scrolls to it. What the user has begun typing on
    // the fresh line stays below them, where the caret is.
    void show();

    // The console's lines, counted from 0: those in the session file, those shown, then those
    // waiting; not the fresh line.
    int lineCount() const;
    QString line(int index) const;
    // Lines that left the box for the session file.
    qint64 spilledLineCount() const;
    const ConsoleSpill& spill() const { return *spill_; }

    // How many lines the box holds before the oldest go to the file.
    void setHeldLines(int lines);
    int heldLines() const { return heldLines_; }

    // Told once when the session file cannot take more lines (a full disk): the reason.
    void onSpillStopped(std::function<void(const QString&)> tell) { spillStopped_ = tell; }

    // Empties the console ("クリア"), its session file too.
    void clear();
    // Removes the caret's line with its line break, so no empty line is left where it stood
    // (Enter on a line: the module echoes what it is sent).
    void removeCaretLine();
    // Keeps the caret's line and puts the caret on a new empty line below it (Enter in test
    // mode, where the module does not echo the tokens typed).
    void keepCaretLine();

private:
    int shownLineCount() const;
    // Lines beyond what the box holds go to the file.
    void trim();

    ConsoleView& view_;
    std::unique_ptr<ConsoleSpill> spill_;
    int heldLines_ = kDefaultHeldLines;
    // Lines that left the box; those the file could not take too.
    qint64 spilled_ = 0;
    std::function<void(const QString&)> spillStopped_;
    QStringList waiting_;
    // When each waiting line came: the local wall clock in milliseconds.
    QList<qint64> waitingTimes_;
    // Reading the wall clock for every line of a flood costs more than showing it: the time is
    // the last reading of it plus a cheap monotonic count, read again once a minute.
    qint64 now();
    qint64 clockBase_ = 0;
    QElapsedTimer sinceBase_;
    // The last line is the fresh line the caret was put on.
    bool freshLine_ = false;
};
