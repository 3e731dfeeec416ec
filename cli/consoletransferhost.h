#pragma once

#include <session/sessiontransferhost.h>

#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class ConsoleTransferListener;
class DeviceSession;

// The dialogues' host on the command line: the device session for the link, the program file's
// lines for the editor, standard output for the console's notes, and Timer1.
class ConsoleTransferHost final : public SessionTransferHost {
public:
    // Notes end the listener's progress bar, so they start on a line of their own.
    ConsoleTransferHost(DeviceSession& session, ConsoleTransferListener& listener);

    // Timer1; its ticks go to the dialogue.
    QTimer& timer() { return timer_; }
    // Whether a line from the module is for the dialogue: while a request waits for its echo,
    // lines before the echo are no answer to it and are left out.
    bool takesLine(const QString& line);
    // Drops whatever the module sent before, then sends the request; its answer is what follows
    // its echo. The echo of the wake-up line end is an empty line, which no console shows, so
    // any line answers that one.
    bool sendRequest(const QString& text) override;
    // The program to send.
    void setProgram(const QStringList& lines) { editor_ = lines; }
    // The listing the module gave, if one was loaded.
    std::optional<QStringList> listing() const { return listing_; }

    QStringList editorLines() const override { return editor_; }
    void replaceEditorLines(const QStringList& lines) override { editor_ = lines; }
    QString firstLineNumberText() const override { return QString(); }
    bool leaveCommentsOut() const override { return false; }
    void loadListing(const QStringList& lines) override { listing_ = lines; }
    void showEditorLine(int) override {}
    void appendConsoleNote(const QString& text) override;
    void startTimer() override { timer_.start(); }
    void stopTimer() override { timer_.stop(); }

private:
    ConsoleTransferListener& listener_;
    QTimer timer_;
    QStringList editor_;
    // The request whose echo has not come yet.
    std::optional<QString> awaitedEcho_;
    std::optional<QStringList> listing_;
};
