#pragma once

#include <ui/messageboxes.h>

#include <QList>
#include <QStringList>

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

    QStringList messages;
    QStringList questions;
    // The caption each box, message or question, would have borne, in the order shown.
    QStringList captions;
    QList<Answer> answers;
};
