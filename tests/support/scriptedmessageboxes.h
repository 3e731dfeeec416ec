#pragma once

#include <ui/messageboxes.h>

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

// Message boxes for tests: messages are recorded, questions answered from a script (No when the
// script has run out), and nothing ever blocks. Installed for the fixture's lifetime.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    ScriptedMessageBoxes() { setMessageBoxes(this); }
    ~ScriptedMessageBoxes() override { setMessageBoxes(nullptr); }

    void showMessage(const QString& text) override {
        messages << text;
        captions << messageBoxCaption();
    }

    Answer ask(QWidget*, const QString& text, Buttons) override {
        questions << text;
        captions << messageBoxCaption();
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    // With answersLater, a question the program does not wait in stays open until the test
    // answers it with answerOpenQuestion(), as a real box stays until it is clicked.
    void askWithoutWaiting(QWidget* owner, const QString& text, Buttons buttons,
                           const std::function<void(Answer)>& answered) override {
        if (!answersLater) {
            MessageBoxes::askWithoutWaiting(owner, text, buttons, answered);
            return;
        }
        questions << text;
        captions << messageBoxCaption();
        openQuestion = answered;
    }
    void answerOpenQuestion(Answer answer) {
        const std::function<void(Answer)> answered = std::exchange(openQuestion, {});
        if (answered)
            answered(answer);
    }

    bool answersLater = false;
    std::function<void(Answer)> openQuestion;
    QStringList messages;
    QStringList questions;
    // The caption each box, message or question, would have borne, in the order shown.
    QStringList captions;
    QList<Answer> answers;
};
