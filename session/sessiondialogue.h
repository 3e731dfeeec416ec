#pragma once

#include <core/device/transferdialogue.h>
#include <core/device/transferfront.h>
#include <session/sessiontransferhost.h>

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class DeviceSession;

// The dialogues with the module over a device session, wired one way for the window and the
// command line alike: the module's lines reach the dialogue once the echo of the request they
// answer has come, what came before a request is handled before it goes out, an answer is read
// as soon as its block is handled, the module's prompt paces device-paced sending, an error
// report and a lost or closed port are the dialogue's inputs, and Timer1 ticks it. A front end
// starts dialogues, answers their questions and shows their outcomes; nothing else.
class SessionDialogue final : public QObject, private SessionTransferHost {
    Q_OBJECT
public:
    SessionDialogue(DeviceSession& session, TransferFront& front, TransferListener& listener,
                    QObject* parent = nullptr);
    ~SessionDialogue() override;

    TransferDialogue& dialogue() { return dialogue_; }
    const TransferDialogue& dialogue() const { return dialogue_; }
    // Timer1: one dialogue step per tick.
    QTimer& timer() { return timer_; }
    // Timer1's interval and the pacing; the grace for a silent module is counted in ticks.
    void setTiming(int tickMs, bool devicePaced);
    // Stops whatever runs and the ticks, for a front end that is going away.
    void stop();

Q_SIGNALS:
    // A dialogue's outcome, after the front end's listener has shown it.
    void finished(const TransferOutcome& outcome);

private:
    class Relay;

    // The host's front-end half, lent by the front end.
    QStringList editorLines() const override { return front_.editorLines(); }
    void replaceEditorLines(const QStringList& lines) override { front_.replaceEditorLines(lines); }
    QString firstLineNumberText() const override { return front_.firstLineNumberText(); }
    bool leaveCommentsOut() const override { return front_.leaveCommentsOut(); }
    void loadListing(const QStringList& lines) override { front_.loadListing(lines); }
    void showEditorLine(int index) override { front_.showEditorLine(index); }
    void appendConsoleNote(const QString& text) override;
    void startTimer() override { timer_.start(); }
    void stopTimer() override { timer_.stop(); }
    bool sendRequest(const QString& text) override;

    // Whether a line from the module is for the dialogue: while a request waits for its echo,
    // lines before the echo are no answer to it and are left out.
    bool takesLine(const QString& line);

    TransferFront& front_;
    std::unique_ptr<Relay> relay_;
    QTimer timer_;
    TransferDialogue dialogue_;
    // The request whose echo has not come yet.
    std::optional<QString> awaitedEcho_;
    // The note the dialogue left as a loss cut its transfer short, for the loss's box.
    QString cutNote_;
};
