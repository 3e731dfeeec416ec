#pragma once

#include <core/device/transferlistener.h>
#include <session/sessiontransferhost.h>

class TVessik_MainForm;

// The main window's side of the dialogues with the module. As their host it gives them the
// device session, the program editor, the console's notes and Timer1; as their listener it shows
// what they tell on the transfer bar (the send button's caption, Panel2's colour, Label3's
// progress and Edit2's serial number) and in the window's boxes.
class MainFormTransferHost final : public SessionTransferHost, public TransferListener {
public:
    explicit MainFormTransferHost(TVessik_MainForm& form);

    QStringList editorLines() const override;
    void replaceEditorLines(const QStringList& lines) override;
    QString firstLineNumberText() const override;
    bool leaveCommentsOut() const override;
    void loadListing(const QStringList& lines) override;
    void showEditorLine(int index) override;
    void appendConsoleNote(const QString& text) override;
    void startTimer() override;
    void stopTimer() override;

    void phaseChanged(TransferPhase phase) override;
    void progress(int lineIndex, int lineCount) override;
    void serialNumber(const QString& number) override;
    TransferAnswer question(TransferQuestion question,
                            const QList<ProgramFinding>& findings) override;
    void finished(const TransferOutcome& outcome) override;

private:
    TVessik_MainForm& form_;
};
