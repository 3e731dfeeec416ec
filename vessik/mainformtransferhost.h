#pragma once

#include <session/sessiontransferhost.h>

class TVessik_MainForm;

// The dialogues' view of the main window: the device session for the link, the console, the
// program editor and the transfer's controls.
class MainFormTransferHost final : public SessionTransferHost {
public:
    explicit MainFormTransferHost(TVessik_MainForm& form);

    int consoleLineCount() const override;
    QString consoleLine(int index) const override;
    void focusConsole() override;

    int editorLineCount() const override;
    QString editorLine(int index) const override;
    QStringList editorLines() const override;
    void replaceEditorLines(const QStringList& lines) override;
    QString lineNumberBoxText() const override;
    bool leaveCommentsOut() const override;
    void loadListing(const QStringList& lines) override;
    void focusEditor() override;
    void showEditorLine(int index) override;
    void appendConsoleNote(const QString& text) override;

    void startTimer() override;
    void stopTimer() override;

    TransferAnswer ask(const QString& question, bool withCancel) override;
    void showMessage(const QString& text) override;
    void processEvents() override;

    QString sendButtonCaption() const override;
    void setSendButtonCaption(const QString& caption) override;
    void setPanelRunning(bool running) override;
    void setProgressText(const QString& text) override;
    void setSerialNumber(const QString& number) override;

private:
    TVessik_MainForm& form_;
};
