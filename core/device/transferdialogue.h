#pragma once

#include <core/device/transferhost.h>
#include <core/device/transfertexts.h>

#include <QString>
#include <QStringList>

// The states of CmdMode; 0 is idle.
namespace CmdMode {
inline constexpr int Idle = 0;
inline constexpr int SerialNumberWake = 101;  // a line end was sent to wake the prompt
inline constexpr int SerialNumberAsked = 102; // "? SN" was sent
inline constexpr int ListingWake = 201;       // a line end was sent
inline constexpr int ListingAsked = 202;      // "LIST" was sent
inline constexpr int TransferWake = 301;      // a line end was sent
inline constexpr int TransferStart = 302;     // "EDIT 1" was sent (or test mode)
inline constexpr int TransferLines = 303;     // program lines are going out
} // namespace CmdMode

// The dialogues with the module: the serial number ("SN>"), reading its program back ("Load
// LIST") and sending the editor's program ("送信"), one step per tick of Timer1. A step looks at
// the console lines that arrived since the last request went out; a request counts as answered
// as soon as the console has grown, whatever the new lines say. A program line (and "NEW" before
// them) is answered only by a line other than a bare prompt, since the second half of a prompt
// split across reads, or one that came late, belongs to the line before.
//
// Every wait for the module gets the same time, one tick and kAnswerGraceMs, before the dialogue
// gives up: a slow adapter or a busy module answers late, a module running a program not at all.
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

    explicit TransferDialogue(TransferHost& host);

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
    // The module's prompt ended the last block that arrived (the session saw ">" or ">>" with
    // nothing after it). Only device-paced sending acts on it.
    void promptArrived();
    // Lines arrived from the module. A request of "SN>" or "Load LIST" that they answer is read
    // now rather than at the next tick, so a front end that waits for the result alone (the
    // command line) is not held up by the tick; ticks still bound a module that stays silent.
    // Sending is left to its ticks or prompts.
    void answerArrived();

    // "送信" (SpeedButton4Click): starts a transfer, or aborts the running one while the button
    // reads "送信を中止".
    void sendOrAbort();
    // "SN>" (SpeedButton8Click).
    void askSerialNumber();
    // "Load LIST" (SpeedButton10Click).
    void askListing();
    // Timer1Timer.
    void tick();

    // "現在行をそのまま送信" (N39Click): the caret's line as it is.
    void sendLineAsItIs(const QString& editorLine);
    // "選択行をそのまま送信" (N40Click): the selected lines as they are, the first at once and the
    // rest one per tick. A second selection queues behind the first.
    void sendLinesAsTheyAre(const QStringList& editorLines);

    // The receive path's error stop ended any dialogue (and stopped Timer1): only pending selected
    // lines still want ticks.
    void dialogueReset();

    // Memo2LastRow: the console's line count minus 1 when the last request or line went out.
    int memo2LastRow() const { return memo2LastRow_; }
    int sendIdx() const { return sendIdx_; }
    QString lastCommand() const { return lastCommand_; }
    qsizetype pendingLines() const { return pendingLines_.size(); }

private:
    bool answered() const;
    bool lineAcknowledged() const;
    bool waitForAnswer();
    bool waitQuietly();
    void giveUpUnanswered();
    void markConsole();
    void wantTick();
    void stopDialogueTicks();
    void syncTimer();

    void step();
    void stepNow();
    void wakeAnswered(int mode);
    void serialNumberStep();
    void listingStep();
    bool programPassesChecks();
    void startSending();
    void startVerification();
    void finishVerification(const QStringList& listing);
    void SendList();
    void linesStep();
    void scanForErrors();
    void sendProgramLine();
    void endTransfer();
    void abort();
    void sendNextPendingLine();

    TransferHost& host_;
    int memo2LastRow_ = -1;
    int sendIdx_ = 0;
    QString lastCommand_;
    // A dialogue step asked for the next tick.
    bool dialogueTick_ = false;
    bool timerOn_ = false;
    // Ticks spent waiting since the last request or line went out, or since the reply last grew.
    int waitingTicks_ = 0;
    int graceTicks_ = 0;
    int linesSeen_ = 0;
    QStringList pendingLines_;
    bool paced_ = false;
    // Device-paced: the prompt for the line sent last has come.
    bool prompted_ = false;
    // A dialogue step is running; a prompt arriving while it lets events run is only noted.
    bool stepping_ = false;
    bool verify_ = false;
    // The listing under way is the read-back of the transfer that sent these lines.
    bool verifying_ = false;
    QStringList sentLines_;
    TransferChoices sentChoices_;
};
