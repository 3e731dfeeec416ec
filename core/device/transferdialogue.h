#pragma once

#include <core/device/transferhost.h>
#include <core/device/transferlistener.h>
#include <core/device/transfertexts.h>

#include <QString>
#include <QStringList>

#include <optional>

// The step the dialogue is at.
enum class CmdMode {
    Idle = 0,
    SerialNumberWake = 101,  // a line end was sent to wake the prompt
    SerialNumberAsked = 102, // "? SN" was sent
    ListingWake = 201,       // a line end was sent
    ListingAsked = 202,      // "LIST" was sent
    TransferWake = 301,      // a line end was sent
    TransferStart = 302,     // "EDIT 1" was sent (or test mode)
    TransferLines = 303,     // program lines are going out
};

// The dialogues with the module: the serial number ("SN>"), reading its program back ("Load
// LIST") and sending the editor's program ("送信"), one step per tick of Timer1. The lines the
// module sends come in as events, and a step looks at those that arrived since the last request
// went out; a request counts as answered as soon as one has, whatever it says. A program line
// (and "NEW" before them) is answered only by a line other than a bare prompt, since the second
// half of a prompt split across reads, or one that came late, belongs to the line before.
//
// Every wait for the module gets the same time, one tick and kAnswerGraceMs, before the dialogue
// gives up: a slow adapter or a busy module answers late, a module running a program not at all.
//
// A step never lets other events run: it decides on what has arrived and returns, and whatever
// comes meanwhile (an abort, more lines, an error report) is seen by the next event or tick. A
// question is a state the dialogue waits in: the listener is told, and answer() goes on from
// there, at once or once a box has closed. The module's error reports are an input too: the
// dialogue decides what they stop, and its outcome carries the box to show.
//
// A transfer that ends before every line went out leaves a note of how far it got, and the next
// "送信" of the same program offers to go on from there.
//
// The same ticks carry the editor lines of "選択行をそのまま送信", one per tick, so the window
// stays responsive while they go out. While such lines are pending they take the ticks and a
// dialogue waits for them, as the module would have been busy with them anyway.
class TransferDialogue {
public:
    // How long beyond one tick the module has to answer a request or a program line before the
    // no-answer message. While a reply comes line by line (a listing, the serial number after its
    // echo), each new line gives it this long again, so a long listing is never cut short.
    static constexpr int kAnswerGraceMs = 2000;
    // Timer1's interval until the window or the command line sets its own.
    static constexpr int kDefaultTickMs = 50;

    TransferDialogue(TransferHost& host, TransferListener& listener);

    // Device-paced sending: each program line goes out as soon as the module's prompt for it has
    // come instead of at the next tick; the ticks only watch for a module that stopped answering.
    // tickMs is Timer1's interval, which sets how many ticks make the grace period, paced or not.
    void setDevicePaced(bool paced, int tickMs);
    bool devicePaced() const { return paced_; }
    // The ticks a wait lasts before it gives up: one, and the grace period's worth.
    int graceTicks() const { return graceTicks_; }
    // After a transfer that sent every line, the program is listed back and compared with what
    // was sent; the console shows the outcome and the editor the first line that differs.
    void setVerifyAfterSend(bool verify) { verify_ = verify; }
    bool verifyAfterSend() const { return verify_; }
    // "文字列を UTF-8 で送る": every program line goes in UTF-8, not only those with a comment.
    void setAllInUtf8(bool allInUtf8) { allInUtf8_ = allInUtf8; }
    bool allInUtf8() const { return allInUtf8_; }

    // A line from the module as the console shows it: a received line, or a prompt shown as a
    // line of its own.
    void lineReceived(const QString& line);
    // A line from the module that reports an error (" error" after a space, the line not a
    // program line), after lineReceived of it: whatever runs stops, and the outcome carries the
    // box. Reported while nothing runs as well.
    void errorLineReceived(const QString& line);
    // The module's prompt ended the last block that arrived (the session saw ">" or ">>" with
    // nothing after it). Only device-paced sending acts on it.
    void promptArrived();
    // Lines arrived from the module. The answer to "? SN" or "LIST" is read now rather than at
    // the next tick, so a front end that waits for the result alone (the command line) is not
    // held up by the tick; ticks still bound a module that stays silent. The wake-up before them
    // and sending are left to their ticks or prompts.
    void answerArrived();
    // Timer1Timer.
    void tick();
    // The port closed or went away: whatever ran is over, and lines waiting to go as they are
    // are dropped.
    void portClosed();
    // The answer to the question the dialogue waits in; nothing when it waits in none.
    void answer(TransferAnswer answer);

    // "送信" (SpeedButton4Click while no transfer runs).
    void send();
    // "送信を中止" (SpeedButton4Click while one runs): stops it and ends the module's line with a
    // bare line end. Nothing while no transfer runs.
    void abort();
    // "SN>" (SpeedButton8Click).
    void askSerialNumber();
    // "Load LIST" (SpeedButton10Click).
    void askListing();
    // "現在行をそのまま送信" (N39Click): the caret's line as it is.
    void sendLineAsItIs(const QString& editorLine);
    // "選択行をそのまま送信" (N40Click): the selected lines as they are, the first at once and the
    // rest one per tick. A second selection queues behind the first.
    void sendLinesAsTheyAre(const QStringList& editorLines);

    // A transfer cut short in an earlier run (the command line keeps it between runs): the next
    // send() of the same program offers to go on from where it stopped.
    void setCutTransfer(std::optional<TransferCut> cut) { cut_ = std::move(cut); }
    const std::optional<TransferCut>& cutTransfer() const { return cut_; }
    // The editor line the next send() offers to go on from, when the program and the choices
    // still match the cut transfer.
    std::optional<int> resumePoint() const;

    CmdMode mode() const { return mode_; }
    TransferPhase phase() const { return phase_; }
    // A transfer sends its lines: the user's ask is to abort it.
    bool running() const { return phase_ == TransferPhase::Sending; }
    // A dialogue was asked for and has no outcome yet (it may wait in a question).
    bool underWay() const { return active_; }
    std::optional<TransferQuestion> pendingQuestion() const { return asking_; }
    int sendIdx() const { return sendIdx_; }
    QString lastCommand() const { return lastCommand_; }
    qsizetype pendingLines() const { return pendingLines_.size(); }

private:
    // The dialogue's view of the module's lines (transferdialogue.cpp).
    bool answered() const;
    bool lineAcknowledged() const;
    int findBack(bool (*matches)(const QString& line)) const;
    void markRequest();
    bool request(const QString& text);
    bool waiting() const;
    bool waitForAnswer();
    bool waitQuietly();
    void giveUpUnanswered();
    void wantTick();
    void stopDialogueTicks();
    void syncTimer();
    void setPhase(TransferPhase phase);
    void start();
    void finish(TransferOutcome outcome);
    void finish(TransferOutcomeKind kind);
    void ask(TransferAsk ask);
    void step();
    void stepNow();
    void wakeAnswered();
    void sendNextPendingLine();

    // "SN>" and "Load LIST", and the read-back after a transfer (transferrequests.cpp).
    void startListing();
    void serialNumberStep();
    void listingStep();
    void loadListingAnswered(TransferAnswer answer);
    void startVerification();
    void finishVerification(const QStringList& listing);

    // The program transfer (transfersending.cpp).
    TransferChoices choices() const;
    void checksAnswered(TransferAnswer answer);
    void resumeAnswered(TransferAnswer answer);
    void wakeForTransfer();
    void startSending();
    void SendList();
    void numberingAnswered(TransferAnswer answer);
    void startLines();
    void linesStep();
    void sendProgramLine(const QStringList& editorLines);
    void endTransfer();
    std::optional<TransferCut> noteCut(bool lastLineTaken);

    TransferHost& host_;
    TransferListener& listener_;
    CmdMode mode_ = CmdMode::Idle;
    TransferPhase phase_ = TransferPhase::Idle;
    // A dialogue was asked for and has no outcome yet.
    bool active_ = false;
    // Counts the dialogues begun and ended, so a step that let the session handle what had
    // arrived sees whether that ended its dialogue.
    quint64 run_ = 0;
    // The question the dialogue waits in.
    std::optional<TransferQuestion> asking_;
    // The module's lines from the last one before the request that went out last (Memo2LastRow,
    // at mark_; -1 when none had come) to the newest.
    QStringList lines_;
    int mark_ = -1;
    int sendIdx_ = 0;
    QString lastCommand_;
    // A dialogue step asked for the next tick.
    bool dialogueTick_ = false;
    bool timerOn_ = false;
    // Ticks spent waiting since the last request or line went out, or since the reply last grew.
    int waitingTicks_ = 0;
    int graceTicks_ = 0;
    qsizetype linesSeen_ = 0;
    QStringList pendingLines_;
    bool paced_ = false;
    // Device-paced: the prompt for the line sent last has come.
    bool prompted_ = false;
    bool verify_ = false;
    bool allInUtf8_ = false;
    // The note on lines sent in UTF-8, given once the transfer goes ahead.
    QString utf8Note_;
    // The listing under way is the read-back of the transfer that sent these lines.
    bool verifying_ = false;
    QStringList sentLines_;
    TransferChoices sentChoices_;
    // Where the editor goes when the user will not send a program the checks found faults in.
    int firstFinding_ = 0;
    // The listing waiting for the user's word on loading it.
    QStringList listing_;
    // Program lines from sendIdx_ on are the module's to take; those before it it has taken.
    bool linesGoing_ = false;
    // The transfer under way goes on from this line instead of starting over with "NEW".
    std::optional<int> resumeFrom_;
    // The last transfer that ended early, kept for going on with it.
    std::optional<TransferCut> cut_;
};
