#pragma once

#include <core/device/transferhost.h>

class TVessik_MainForm;

// The dialogues' view of the main window: the device session for the link, the console, the
// program editor and the transfer's controls.
class MainFormTransferHost final : public TransferHost {
public:
    explicit MainFormTransferHost(TVessik_MainForm& form)
        : form_(form) {}

    bool isOpen() const override;
    bool testMode() const override;
    LineEndChoice lineEnd() const override;
    LinkFlags& flags() override;
    int cmdMode() const override;
    void setCmdMode(int mode) override;
    void sendString(const QString& text) override;
    void clearReceived() override;
    void sendRawBytes(const QByteArray& bytes) override;
    void showSentInGrid(const QString& text) override;
    void clearGrid() override;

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
