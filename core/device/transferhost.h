#pragma once

#include <core/device/lineendchoice.h>
#include <core/device/linkflags.h>
#include <core/device/transferfront.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the dialogues with the module do to the world outside them: the link and the dialogue's
// timer, and what a front end lends (TransferFront: the program, the console's notes). What they
// have to tell goes to a TransferListener instead; the module's lines come in as events. The
// session implements it for the window and the command line alike (SessionDialogue); a test
// implements it over plain lists.
class TransferHost : public TransferFront {
public:
    ~TransferHost() override;

    // The link (the device session).
    virtual bool isOpen() const = 0;
    virtual bool testMode() const = 0;
    virtual LineEndChoice lineEnd() const = 0;
    // The flags the receive and send paths read; the dialogue changes them only through the
    // calls below, as the session does.
    virtual const LinkFlags& flags() const = 0;
    virtual void beginListing() = 0;
    virtual void endListing() = 0;
    virtual void beginTransfer() = 0;
    virtual void beginSendingLines() = 0;
    virtual void clearFlags() = 0;
    // Sends a text with the chosen line end in the module's code page, as every send does. The
    // sends say whether the bytes went out. A dialogue does not stop on a refused write: the port
    // reports its loss as well, and the loss, which judges whether work was cut short, ends it.
    virtual bool sendString(const QString& text) = 0;
    // Before a request goes out, whatever the module sent up to now is handled (shown, and seen
    // by the dialogue as older than the request), so a late answer to something earlier is never
    // taken for the answer to this one. This may end the dialogue (an error report among it).
    virtual void settleInput() {}
    // Sends a request the module answers: the wake-up line end, "? SN", "LIST", "EDIT 1" or
    // "NEW". Its answer is what follows its echo; otherwise it goes out as any text does.
    virtual bool sendRequest(const QString& text) { return sendString(text); }
    // Drops the pending received line, as sendString does before it sends.
    virtual void clearReceived() = 0;
    // Sends bytes exactly as given (a program line that carries a UTF-8 comment).
    virtual bool sendRawBytes(const QByteArray& bytes) = 0;
    // A program line sent in UTF-8, shown in the byte monitor as the bytes that went out,
    // whatever the flags say (showSentText).
    virtual void showSentInGrid(const QString& text) = 0;
    // Empties all four rows of the byte monitor.
    virtual void clearGrid() = 0;

    // Timer1: one dialogue step per tick.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

protected:
    TransferHost() = default;
    TransferHost(const TransferHost&) = default;
    TransferHost& operator=(const TransferHost&) = default;
};
