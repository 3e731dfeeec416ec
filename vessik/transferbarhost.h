#pragma once

#include <session/sessiontransferhost.h>

class ConsolePane;
class EditorPane;
class ProgramFiles;
class ProgramTools;
class QCheckBox;
class QTimer;
class QWidget;

// What the dialogues with the module reach from the transfer bar: the device session for the
// link, the program editor and its files, the number box of the line numbering, the console's
// notes, the bar's comment option and Timer1. Each part is reached through what it offers every
// other part.
class TransferBarHost final : public SessionTransferHost {
public:
    TransferBarHost(DeviceSession& session, EditorPane& editor, ProgramFiles& files,
                    const ProgramTools& tools, ConsolePane& console, QWidget& window, QTimer& timer,
                    const QCheckBox& commentsBox);

    QStringList editorLines() const override;
    void replaceEditorLines(const QStringList& lines) override;
    QString firstLineNumberText() const override;
    bool leaveCommentsOut() const override;
    void loadListing(const QStringList& lines) override;
    void showEditorLine(int index) override;
    void appendConsoleNote(const QString& text) override;
    void startTimer() override;
    void stopTimer() override;

private:
    EditorPane& editor_;
    ProgramFiles& files_;
    const ProgramTools& tools_;
    ConsolePane& console_;
    QWidget& window_;
    QTimer& timer_;
    const QCheckBox& commentsBox_;
};
