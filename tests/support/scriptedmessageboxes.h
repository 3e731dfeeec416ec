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

    void showMessage(const QString& text) override { messages << text; }

    Answer ask(QWidget*, const QString& text, Buttons) override {
        questions << text;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    QStringList messages;
    QStringList questions;
    QList<Answer> answers;
};
