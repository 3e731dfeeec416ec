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
#include <optional>

// The window and the link as plain values: every send is kept as the bytes that went on the
// line, questions are answered from a script, and what the dialogue tells is shown as the window
// shows it (the button's caption, the panel, the progress text, the boxes).
class ScriptedTransferHost final : public TransferHost, public TransferListener {
public:
    bool open = true;
    bool test = false;
    LineEndChoice ending{false, true};
    LinkFlags linkFlags;
    QStringList editor;
    QString numberBox;
    bool commentsOut = false;

    QList<QByteArray> sent;
    // What the byte monitor shows of the sends, as the session records them.
    QStringList grid;
    int gridClears = 0;
    bool timer = false;
    std::deque<TransferAnswer> answers;
    bool answersLater = false;
    QStringList questions;
    QList<TransferAsk> asked;
    // The dialogue the questions are answered to.
    TransferDialogue* dialogue = nullptr;
    QStringList messages;
    QList<TransferOutcome> outcomes;
    QString caption = TransferTexts::kSendCaption;
    bool panelRunning = false;
    QString progressShown;
    QString serialNumberShown = QStringLiteral("old");
    bool untitled = false;
    QString focus;
    int editorLineShown = -1;
    QStringList notes;
    QStringList notices;

    bool isOpen() const override { return open; }
    bool testMode() const override { return test; }
    LineEndChoice lineEnd() const override { return ending; }
    const LinkFlags& flags() const override { return linkFlags; }
    void beginListing() override { linkFlags.listFlag = true; }
    void endListing() override { linkFlags.listFlag = false; }
    void beginTransfer() override { linkFlags.transferFlag = true; }
    void beginSendingLines() override { linkFlags.sendFlag = true; }
    void clearFlags() override { linkFlags.clear(); }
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

    QStringList editorLines() const override { return editor; }
    void replaceEditorLines(const QStringList& lines) override { editor = lines; }
    QString firstLineNumberText() const override { return numberBox; }
    bool leaveCommentsOut() const override { return commentsOut; }
    void loadListing(const QStringList& lines) override {
        editor = lines;
        untitled = true;
        focus = QStringLiteral("editor");
    }
    void showEditorLine(int index) override { editorLineShown = index; }
    void appendConsoleNote(const QString& text) override { notes << text; }

    void startTimer() override { timer = true; }
    void stopTimer() override { timer = false; }

    void phaseChanged(TransferPhase phase) override {
        caption = phase == TransferPhase::Sending ? TransferTexts::kAbortCaption
                                                  : TransferTexts::kSendCaption;
        panelRunning = phase != TransferPhase::Idle;
        if (phase == TransferPhase::Idle)
            progressShown.clear();
        if (phase == TransferPhase::Sending)
            focus = QStringLiteral("console");
    }
    void progress(int lineIndex, int lineCount) override {
        progressShown = transferProgress(lineIndex, lineCount);
    }
    void serialNumber(const QString& number) override { serialNumberShown = number; }
    void notice(const QString& text) override { notices << text; }
    // Answered at once from the script, as the command line does; with answersLater, the
    // dialogue is left waiting in the question until the test answers it.
    void question(const TransferAsk& ask) override {
        questions << transferQuestionText(ask);
        asked << ask;
        if (answersLater)
            return;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << questions.last().toStdString();
            dialogue->answer(transferQuestionOffersCancel(ask.question) ? TransferAnswer::Cancel
                                                                        : TransferAnswer::No);
            return;
        }
        const TransferAnswer answer = answers.front();
        answers.pop_front();
        dialogue->answer(answer);
    }
    void finished(const TransferOutcome& outcome) override {
        outcomes << outcome;
        if (const std::optional<QString> message = transferOutcomeMessage(outcome))
            messages << *message;
        if (outcome.kind == TransferOutcomeKind::ChecksRefused)
            focus = QStringLiteral("editor");
    }

    // The kind of the last outcome, if there was one.
    std::optional<TransferOutcomeKind> lastOutcome() const {
        if (outcomes.isEmpty())
            return std::nullopt;
        return outcomes.last().kind;
    }
};

// A dialogue over a scripted host, ticked only while it keeps the timer running, as Timer1 would.
class DialogueFixture : public ::testing::Test {
protected:
    ScriptedTransferHost host;
    std::optional<TransferDialogue> dialogue;

    DialogueFixture() { restart(); }

    // A fresh host and dialogue, for each case of a table.
    void restart() {
        host = ScriptedTransferHost();
        dialogue.emplace(host, host);
        host.dialogue = &*dialogue;
    }

    // One tick if the timer runs; false when it is off and no tick would come.
    bool tick() {
        if (!host.timer)
            return false;
        dialogue->tick();
        return true;
    }
    // The module's lines arrive, as the console shows them.
    void answer(const QStringList& lines) {
        for (const QString& line : lines)
            dialogue->lineReceived(line);
    }
    QByteArray lastSent() const { return host.sent.isEmpty() ? QByteArray() : host.sent.last(); }
};
