#pragma once

#include <core/device/sendtext.h>
#include <core/device/transferdialogue.h>
#include <core/device/transfertexts.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// The window and the link as plain values: the console is a list the test appends the module's
// answers to between ticks, every send is kept as the bytes that went on the line, and questions
// are answered from a script.
class ScriptedTransferHost final : public TransferHost {
public:
    bool open = true;
    bool test = false;
    LineEndChoice ending{false, true};
    LinkFlags linkFlags;
    int mode = CmdMode::Idle;
    QStringList console;
    QStringList editor;
    QString numberBox;
    bool commentsOut = false;

    QList<QByteArray> sent;
    // What the byte monitor shows of the sends, as the session records them.
    QStringList grid;
    int gridClears = 0;
    bool timer = false;
    std::deque<TransferAnswer> answers;
    QStringList questions;
    QStringList messages;
    // Runs whenever the dialogue lets events run: a click or a block arriving meanwhile.
    std::function<void()> onEvents;
    QString caption = TransferTexts::kSendCaption;
    bool panelRunning = false;
    QString progress;
    QString serialNumber = QStringLiteral("old");
    bool untitled = false;
    QString focus;
    int editorLineShown = -1;
    QStringList notes;

    bool isOpen() const override { return open; }
    bool testMode() const override { return test; }
    LineEndChoice lineEnd() const override { return ending; }
    LinkFlags& flags() override { return linkFlags; }
    int cmdMode() const override { return mode; }
    void setCmdMode(int m) override { mode = m; }
    bool sendString(const QString& text) override {
        sent << sendBytes(text, ending);
        if (linkFlags.recordsInGrid())
            grid << withLineEnd(text, ending);
        return true;
    }
    void clearReceived() override {}
    bool sendRawBytes(const QByteArray& bytes) override {
        sent << bytes;
        return true;
    }
    void showSentInGrid(const QString& text) override { grid << text; }
    void clearGrid() override { ++gridClears; }

    int consoleLineCount() const override { return int(console.size()); }
    QString consoleLine(int index) const override { return console.at(index); }
    void focusConsole() override { focus = QStringLiteral("console"); }

    int editorLineCount() const override { return int(editor.size()); }
    QString editorLine(int index) const override { return editor.at(index); }
    QStringList editorLines() const override { return editor; }
    void replaceEditorLines(const QStringList& lines) override { editor = lines; }
    QString lineNumberBoxText() const override { return numberBox; }
    bool leaveCommentsOut() const override { return commentsOut; }
    void loadListing(const QStringList& lines) override {
        editor = lines;
        untitled = true;
    }
    void focusEditor() override { focus = QStringLiteral("editor"); }
    void showEditorLine(int index) override { editorLineShown = index; }
    // Notes go to the console like the module's lines, and are kept apart as well.
    void appendConsoleNote(const QString& text) override {
        console << text;
        notes << text;
    }

    void startTimer() override { timer = true; }
    void stopTimer() override { timer = false; }

    TransferAnswer ask(const QString& question, bool withCancel) override {
        questions << question;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question.toStdString();
            return withCancel ? TransferAnswer::Cancel : TransferAnswer::No;
        }
        const TransferAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showMessage(const QString& text) override { messages << text; }
    void processEvents() override {
        if (onEvents)
            onEvents();
    }

    QString sendButtonCaption() const override { return caption; }
    void setSendButtonCaption(const QString& c) override { caption = c; }
    void setPanelRunning(bool running) override { panelRunning = running; }
    void setProgressText(const QString& text) override { progress = text; }
    void setSerialNumber(const QString& number) override { serialNumber = number; }
};

// A dialogue over a scripted host, ticked only while it keeps the timer running, as Timer1 would.
class DialogueFixture : public ::testing::Test {
protected:
    ScriptedTransferHost host;
    std::optional<TransferDialogue> dialogue{std::in_place, host};

    // A fresh host and dialogue, for each case of a table.
    void restart() {
        host = ScriptedTransferHost();
        dialogue.emplace(host);
    }

    // One tick if the timer runs; false when it is off and no tick would come.
    bool tick() {
        if (!host.timer)
            return false;
        dialogue->tick();
        return true;
    }
    void answer(const QStringList& lines) { host.console << lines; }
    QByteArray lastSent() const { return host.sent.isEmpty() ? QByteArray() : host.sent.last(); }
};
