#pragma once

#include <core/device/lineendchoice.h>
#include <core/device/linkflags.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Everything the dialogues with the module reach outside themselves: the link, the console, the
// editor and the window's controls. The window implements it over its widgets and the device
// session; a test implements it over plain lists.

enum class TransferAnswer { Yes, No, Cancel };

class TransferHost {
public:
    virtual ~TransferHost();

    // The link (the device session).
    virtual bool isOpen() const = 0;
    virtual bool testMode() const = 0;
    virtual LineEndChoice lineEnd() const = 0;
    virtual LinkFlags& flags() = 0;
    // CmdMode lives with the link, so the receive path's error stop can end a dialogue.
    virtual int cmdMode() const = 0;
    virtual void setCmdMode(int mode) = 0;
    // Sends a text with the chosen line end in the module's code page, as every send does. The
    // sends say whether the bytes went out. A dialogue does not stop on a refused write: the port
    // reports its loss as well, and the loss, which judges whether work was cut short, ends it.
    virtual bool sendString(const QString& text) = 0;
    // Sends a request the module answers: the wake-up line end, "? SN", "LIST", "EDIT 1" or
    // "NEW". A front end that may still hold answers to earlier requests drops them first;
    // otherwise the request goes out as any text does.
    virtual bool sendRequest(const QString& text) { return sendString(text); }
    // Drops the pending received line, as sendString does before it sends.
    virtual void clearReceived() = 0;
    // Sends bytes exactly as given (a program line that carries a UTF-8 comment).
    virtual bool sendRawBytes(const QByteArray& bytes) = 0;
    // Shows a sent text in the byte monitor whatever the flags say (putStrToSg).
    // A program line sent in UTF-8, shown in the byte monitor as the bytes that went out.
    virtual void showSentInGrid(const QString& text) = 0;
    // Empties all four rows of the byte monitor.
    virtual void clearGrid() = 0;

    // The console: one line per received line or prompt, counted from 0, including lines that are
    // appended but not yet painted.
    virtual int consoleLineCount() const = 0;
    virtual QString consoleLine(int index) const = 0;
    virtual void focusConsole() = 0;

    // The editor.
    virtual int editorLineCount() const = 0;
    virtual QString editorLine(int index) const = 0;
    virtual QStringList editorLines() const = 0;
    virtual void replaceEditorLines(const QStringList& lines) = 0;
    // The number box the line numbering starts from (Edit1).
    virtual QString lineNumberBoxText() const = 0;
    // "コメントを送信しない".
    virtual bool leaveCommentsOut() const = 0;
    // A listing read back from the module replaces the editor's text as a whole; no file is
    // current any more, so the window's caption becomes the application title.
    virtual void loadListing(const QStringList& lines) = 0;
    virtual void focusEditor() = 0;
    // Puts the caret on an editor line (from 0) and shows it: where a problem was found.
    virtual void showEditorLine(int index) = 0;
    // A line of the workbench's own in the console, such as the outcome of a comparison.
    virtual void appendConsoleNote(const QString& text) = 0;

    // Timer1: one dialogue step per tick.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    // A question box with the question icon, captioned with the application title, owned by the
    // main window; Cancel is offered only when withCancel is set.
    virtual TransferAnswer ask(const QString& question, bool withCancel) = 0;
    // A message box with OK, centred on the screen; a CR breaks the line.
    virtual void showMessage(const QString& text) = 0;
    // Lets pending events run: received blocks, clicks, the abort button.
    virtual void processEvents() = 0;

    // SpeedButton4, Panel2 (aqua while running, lime when idle), Label3 and Edit2.
    virtual QString sendButtonCaption() const = 0;
    virtual void setSendButtonCaption(const QString& caption) = 0;
    virtual void setPanelRunning(bool running) = 0;
    virtual void setProgressText(const QString& text) = 0;
    virtual void setSerialNumber(const QString& number) = 0;

protected:
    TransferHost() = default;
    TransferHost(const TransferHost&) = default;
    TransferHost& operator=(const TransferHost&) = default;
};
