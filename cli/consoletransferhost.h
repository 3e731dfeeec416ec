#pragma once

#include <core/device/transferfront.h>

#include <QString>
#include <QStringList>

#include <optional>

class ConsoleTransferListener;

// What the command line lends the dialogues: the program file's lines for the editor, and
// standard output for the console's notes.
class ConsoleTransferHost final : public TransferFront {
public:
    // Notes end the listener's progress bar, so they start on a line of their own.
    explicit ConsoleTransferHost(ConsoleTransferListener& listener)
        : listener_(listener) {}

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

private:
    ConsoleTransferListener& listener_;
    QStringList editor_;
    std::optional<QStringList> listing_;
};
