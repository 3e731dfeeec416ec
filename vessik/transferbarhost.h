#pragma once

#include <core/device/transferfront.h>

class ConsolePane;
class EditorPane;
class ProgramFiles;
class ProgramTools;
class QCheckBox;
class QWidget;

// What the dialogues with the module reach of the window: the program editor and its files,
// the number box of the line numbering, the console's notes and the bar's comment option. Each
// part is reached through what it offers every other part.
class TransferBarHost final : public TransferFront {
public:
    TransferBarHost(EditorPane& editor, ProgramFiles& files, const ProgramTools& tools,
                    ConsolePane& console, QWidget& window, const QCheckBox& commentsBox);

    QStringList editorLines() const override;
    void replaceEditorLines(const QStringList& lines) override;
    QString firstLineNumberText() const override;
    bool leaveCommentsOut() const override;
    void loadListing(const QStringList& lines) override;
    void showEditorLine(int index) override;
    void appendConsoleNote(const QString& text) override;

private:
    EditorPane& editor_;
    ProgramFiles& files_;
    const ProgramTools& tools_;
    ConsolePane& console_;
    QWidget& window_;
    const QCheckBox& commentsBox_;
};
