#pragma once

#include <QString>
#include <QStringList>

// What a front end lends a dialogue with the module: the program (the window's editor, the
// command line's file) and the console's notes. The link, the timer and the module's lines are
// the session's (TransferHost), wired the same for every front end.
class TransferFront {
public:
    virtual ~TransferFront() = default;

    // The program, as its lines: an empty editor holds none.
    virtual QStringList editorLines() const = 0;
    virtual void replaceEditorLines(const QStringList& lines) = 0;
    // The number the line numbering starts from, as the user wrote it.
    virtual QString firstLineNumberText() const = 0;
    // "コメントを送信しない".
    virtual bool leaveCommentsOut() const = 0;
    // A listing read back from the module replaces the program as a whole.
    virtual void loadListing(const QStringList& lines) = 0;
    // Puts the caret on an editor line (from 0) and shows it: where a problem was found.
    virtual void showEditorLine(int index) = 0;
    // A line of the workbench's own in the console, such as the outcome of a comparison.
    virtual void appendConsoleNote(const QString& text) = 0;

protected:
    TransferFront() = default;
    TransferFront(const TransferFront&) = default;
    TransferFront& operator=(const TransferFront&) = default;
};
