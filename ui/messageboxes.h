#pragma once

#include <QString>

#include <functional>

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

    // The same boxes for work that must not wait in them (a dialogue with the module, a lost
    // line): the box keeps only its owner's window from input, the program goes on meanwhile,
    // and the answer goes to `answered` once the box closes. Boxes that answer at once (tests,
    // the driven mode) do so from inside the call.
    virtual void askWithoutWaiting(QWidget* owner, const QString& text, Buttons buttons,
                                   const std::function<void(Answer)>& answered) {
        answered(ask(owner, text, buttons));
    }
    virtual void showMessageWithoutWaiting(QWidget* owner, const QString& text) {
        (void)owner;
        showMessage(text);
    }
};

// The caption of the program's boxes: its application title.
void setMessageBoxCaption(const QString& caption);
QString messageBoxCaption();

// A message in the boxes in use, for code below the windows that only says what to tell.
void showInABox(const QString& text);

// The boxes in use; real modal boxes unless a test has installed its own.
MessageBoxes& messageBoxes();
// Installs boxes (not owned); nullptr puts the real ones back.
void setMessageBoxes(MessageBoxes* boxes);
