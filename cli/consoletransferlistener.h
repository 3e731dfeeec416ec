#pragma once

#include <core/device/transferlistener.h>

#include <QString>

#include <functional>

// What the dialogues tell, on the command line: the progress on standard error (a bar redrawn in
// place on a terminal, a line per step otherwise), the faults the checks found as compilers report
// them, the messages the window would show in a box, and the serial number kept for printing.
// Its questions are answered at once, as the command line asked beforehand: a listing is always
// taken, a program without line numbers is never numbered, faults the checks found stop the
// transfer unless --force was given, and a cut transfer is gone on with only with --resume.
class ConsoleTransferListener final : public TransferListener {
public:
    // The name the program file's findings are reported under.
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // Faults the checks find are reported and the program is sent all the same.
    void setForce(bool force) { force_ = force; }
    // A transfer of the same program that was cut short is gone on with.
    void setResume(bool resume) { resume_ = resume; }
    // Where the answers go: the dialogue's answer().
    void onAnswer(std::function<void(TransferAnswer)> answer) { answer_ = std::move(answer); }
    void onFinished(std::function<void(const TransferOutcome&)> finished) {
        onFinished_ = std::move(finished);
    }

    QString serialNumber() const { return serialNumber_; }
    // A message as the window's box shows it, on standard error.
    void showMessage(const QString& text);
    // Ends a progress bar that stands on standard error, so what follows starts on a line of its
    // own.
    void endProgressLine();

    void phaseChanged(TransferPhase phase) override;
    void progress(int lineIndex, int lineCount) override;
    void serialNumber(const QString& number) override { serialNumber_ = number; }
    void notice(const QString& text) override { showMessage(text); }
    void question(const TransferAsk& ask) override;
    void finished(const TransferOutcome& outcome) override;

private:
    TransferAnswer answerTo(const TransferAsk& ask);

    QString fileName_;
    bool force_ = false;
    bool resume_ = false;
    std::function<void(TransferAnswer)> answer_;
    std::function<void(const TransferOutcome&)> onFinished_;
    QString serialNumber_;
    bool progressLineOpen_ = false;
};
