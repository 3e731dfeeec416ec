#pragma once

#include <core/cli/exitstatus.h>
#include <session/sessiontransferhost.h>

#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class DeviceSession;

// The dialogues' view of the command line: the device session for the link, a list of console
// lines as the window's console holds them, the program file's lines for the editor, standard
// output and standard error for what the window shows, and answers given in advance for its
// questions. What went wrong is kept as the exit status it means.
class ConsoleTransferHost final : public SessionTransferHost {
public:
    explicit ConsoleTransferHost(DeviceSession& session);

    // Timer1; its ticks go to the dialogue.
    QTimer& timer() { return timer_; }
    // A console line from the module (a received line or a prompt). While a request waits for
    // its echo, lines before the echo are no answer to it and are left out.
    void appendConsoleLine(const QString& line);
    // Drops whatever the module sent before, then sends the request; its answer is what follows
    // its echo. The echo of the wake-up line end is an empty line, which no console shows, so
    // any line answers that one.
    bool sendRequest(const QString& text) override;
    // The program to send, and the name its findings are reported under.
    void setProgram(const QStringList& lines, const QString& fileName);
    // Faults the checks find are reported and the program is sent all the same.
    void setForce(bool force) { force_ = force; }

    // The first thing that went wrong, if anything did.
    std::optional<ExitStatus> failure() const { return failure_; }
    void fail(ExitStatus status);
    QString serialNumber() const { return serialNumber_; }
    std::optional<QStringList> listing() const { return listing_; }
    bool sawComparison() const { return sawComparison_; }
    // Ends a progress bar that stands on standard error, so a message starts on a line of its
    // own.
    void endProgressLine();

    int consoleLineCount() const override { return int(console_.size()); }
    QString consoleLine(int index) const override { return console_.value(index); }
    void focusConsole() override {}

    int editorLineCount() const override { return int(editor_.size()); }
    QString editorLine(int index) const override { return editor_.value(index); }
    QStringList editorLines() const override { return editor_; }
    void replaceEditorLines(const QStringList& lines) override { editor_ = lines; }
    QString lineNumberBoxText() const override { return QString(); }
    bool leaveCommentsOut() const override { return false; }
    void loadListing(const QStringList& lines) override { listing_ = lines; }
    void focusEditor() override {}
    void showEditorLine(int) override {}
    void appendConsoleNote(const QString& text) override;

    void startTimer() override { timer_.start(); }
    void stopTimer() override { timer_.stop(); }

    TransferAnswer ask(const QString& question, bool withCancel) override;
    void showMessage(const QString& text) override;
    void processEvents() override;

    QString sendButtonCaption() const override { return caption_; }
    void setSendButtonCaption(const QString& caption) override { caption_ = caption; }
    void setPanelRunning(bool) override {}
    void setProgressText(const QString& text) override;
    void setSerialNumber(const QString& number) override { serialNumber_ = number; }

private:
    void reportFindings();

    QTimer timer_;
    QStringList console_;
    QStringList editor_;
    QString fileName_;
    bool force_ = false;
    QString caption_;
    // The request whose echo has not come yet.
    std::optional<QString> awaitedEcho_;
    std::optional<ExitStatus> failure_;
    QString serialNumber_;
    std::optional<QStringList> listing_;
    bool sawComparison_ = false;
    bool progressLineOpen_ = false;
};
