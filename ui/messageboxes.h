#pragma once

#include <QString>

class QWidget;

// Every message and question box of the programs goes through this interface, so tests can
// answer them from a script instead of blocking on a modal box.
class MessageBoxes {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };

    virtual ~MessageBoxes() = default;

    // A plain message with an OK button, centred on the screen. A CR in the text breaks the line.
    virtual void showMessage(const QString& text) = 0;
    // A question with the question icon, captioned with the application title.
    virtual Answer ask(QWidget* owner, const QString& text, Buttons buttons) = 0;
};

// The caption of the program's boxes: its application title.
void setMessageBoxCaption(const QString& caption);
QString messageBoxCaption();

// The boxes in use; real modal boxes unless a test has installed its own.
MessageBoxes& messageBoxes();
// Installs boxes (not owned); nullptr puts the real ones back.
void setMessageBoxes(MessageBoxes* boxes);
