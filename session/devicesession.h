#pragma once

#include <core/device/lineendchoice.h>
#include <core/device/lineparameters.h>
#include <core/device/linkflags.h>
#include <core/device/moduleinterrupt.h>
#include <core/device/receiveassembler.h>
#include <core/monitor/bytemonitor.h>
#include <serial/serialportcomponent.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One connection to the module and everything that lives as long as it: the port, the pending
// received line, the byte monitor's contents, the line-end choice and test mode, and the flags of
// a running request. Windows and command-line front ends only ask it and listen to it; nothing
// about the link is ever read back from what a window shows.
class DeviceSession : public QObject {
    Q_OBJECT
public:
    explicit DeviceSession(SerialPortComponent::LinkFactory factory, QObject* parent = nullptr);
    ~DeviceSession() override;

    // The port. open() and close() report through opened()/closed(); on failure errorText() says
    // why.
    bool open(const QString& portName, const LineParameters& parameters);
    bool close();
    bool isOpen() const;
    QString errorText() const;
    // The last loss of the line cut a request or transfer short.
    bool workCutByLoss() const { return workCutByLoss_; }
    QString portName() const;
    // The line parameters of the last opening.
    const LineParameters& lineParameters() const { return port_.parameters(); }
    SerialLink& link();

    // How texts go out.
    void setLineEnd(LineEndChoice choice) { lineEnd_ = choice; }
    LineEndChoice lineEnd() const { return lineEnd_; }
    void setTestMode(bool on) { testMode_ = on; }
    bool testMode() const { return testMode_; }

    // The flags of a request or transfer, which the receive and send paths read. Only these
    // calls change them: the transfer dialogue moves them as its steps go, and the user's open or
    // close clears them whatever runs.
    const LinkFlags& flags() const { return flags_; }
    // A listing was asked for: its lines stay out of the grid. A request that is no listing
    // ends it.
    void beginListing() { flags_.listFlag = true; }
    void endListing() { flags_.listFlag = false; }
    // A program transfer runs; from its first program line on, lines are being sent.
    void beginTransfer() { flags_.transferFlag = true; }
    void beginSendingLines() { flags_.sendFlag = true; }
    void clearFlags() { flags_.clear(); }
    // Whether a dialogue with the module is under way. The dialogue is wired to the session by
    // SessionDialogue; it answers, and the session asks when the line is lost.
    void setDialogueUnderWay(std::function<bool()> underWay) {
        dialogueUnderWay_ = std::move(underWay);
    }
    bool dialogueUnderWay() const { return dialogueUnderWay_ && dialogueUnderWay_(); }
    // Told of a loss of the line before anyone else, so the work it cut is ended and described
    // (lossNote()) by the time lost() is emitted.
    void setLossWitness(std::function<QString()> witness) { lossWitness_ = std::move(witness); }
    // What the last loss cut short, in the words of the console's note; empty when nothing.
    const QString& lossNote() const { return lossNote_; }

    // Sends a text with the chosen line end (none after a lone ETX) in the module's code page.
    // The pending received line is dropped first; the grid shows the text unless a transfer or
    // listing runs. False when the port is closed or refused the bytes.
    bool sendString(const QString& text);
    // Bytes exactly as given, nothing appended and the grid left alone (a program line whose
    // comment goes out in UTF-8 is shown by the caller as it was typed).
    bool sendRaw(const QByteArray& bytes);
    // The grid shows a text sent in UTF-8 as its bytes, whatever the flags say.
    void showUtf8SentInGrid(const QString& text);
    // Empties all four rows of the grid; the column stays.
    void clearGridCells();
    // BREAK: ETX alone. RESET: "RESET" and the line end. Both end a listing or transfer's flags
    // first (sendFlag stays); this is the one place outside the dialogue's calls that changes
    // them. False when the port is closed.
    bool sendInterrupt(ModuleInterrupt interrupt);
    // A command-box item: nothing for a separator; "LIST" sets the list flag and clears the grid.
    // Returns whether anything was sent.
    bool sendCommandItem(const QString& item);
    // A line typed in the console and sent with Enter: its prompt stripped, "OK" sent as a bare
    // line end, tokens decoded in test mode; the grid is cleared and the list flag follows the
    // command.
    bool sendTypedLine(const QString& consoleLine);
    // The same in two steps, for a front end that lets what is waiting run in between (the
    // window: a block that arrived meanwhile, a click): the grid and the list flag are set and
    // the text to give sendString() comes back; nothing while the port is closed or for a
    // separator.
    std::optional<QString> prepareCommandItem(const QString& item);
    std::optional<QString> prepareTypedLine(const QString& consoleLine);

    // The byte monitor's model, fed by both directions.
    ByteMonitor& monitor() { return monitor_; }
    const ByteMonitor& monitor() const { return monitor_; }
    // Empties the grid and puts its cursor at column 0.
    void resetGrid();
    // Drops the pending received line ("クリア").
    void clearReceived();
    // Reads away, unhandled, everything the module has sent that is not handled yet: what the
    // system holds for the port, blocks waiting behind the one being handled and the pending
    // line. For a front end about to send a request that must not take an earlier answer for
    // its own and that shows nothing of what came before it.
    void readAwayPending();
    // Handles now, in order, everything the module has sent so far: what the system holds for
    // the port and blocks waiting behind the one being handled. Nothing while a block is being
    // handled (the block's own lines come first). Before a request, so what came before it is
    // shown and is no answer to it.
    void settleWaiting();
    const ReceiveAssembler& receiver() const { return receiver_; }

    // Reads and handles a block of what the port holds; called on every data-available. More
    // than one block's worth is read on the next turns of the event loop.
    void receiveAvailable();
    // For tests and front ends that feed bytes themselves: handles one received block exactly as
    // bytes from the port are handled.
    void receiveBlock(const QByteArray& block);

    // Front ends whose clock is not the wall clock (tests) set the one that stamps error lines.
    void setClock(ReceiveAssembler::Clock clock);

Q_SIGNALS:
    void opened();
    void closed();
    // The port went away by itself (an unplugged adapter, the far end closed).
    void lost(const QString& reason);
    // A finished received line, or a prompt shown as a line of its own; one console line each.
    void lineReceived(const QString& line);
    void promptSeen(const QString& prompt);
    void bytesSent(const QByteArray& bytes);
    void bytesReceived(const QByteArray& bytes);
    // The byte monitor's contents changed; one signal per sent text or received block.
    void gridChanged();
    // A received block has been handled to its end (its lines and prompt are out).
    void blockHandled();
    // The block ended with the module's prompt: ">" shown as a line, or the edit prompt ">>"
    // left pending while program lines go out. The module is ready for the next line.
    void promptEndedBlock();
    // A received line reports an error that stops work (after lineReceived of it). The
    // dialogue decides what it stops; the rest of the block is handled with the flags as they
    // are after that.
    void errorLineReceived(const QString& line);

private:
    void handleBlock(const QByteArray& block);
    void drainQueue();
    void readAwayAvailable();

    SerialPortComponent port_;
    ReceiveAssembler receiver_;
    ByteMonitor monitor_;
    LinkFlags flags_;
    LineEndChoice lineEnd_;
    bool testMode_ = false;
    std::function<bool()> dialogueUnderWay_;
    std::function<QString()> lossWitness_;
    QString lossNote_;
    // Blocks are handled one at a time in arrival order, even when handling one lets events run.
    bool handling_ = false;
    // Blocks that arrive are dropped unhandled.
    bool readingAway_ = false;
    QList<QByteArray> queued_;
    // The rest of a long reception is read on the next turn of the event loop.
    bool readMorePending_ = false;
    bool workCutByLoss_ = false;
};
