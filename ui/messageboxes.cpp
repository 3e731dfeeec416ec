/*
 * Routes every box through a MessageBoxes object: a test-installed one when set, otherwise a
 * static ModalMessageBoxes. That default shows CentredBox boxes, either run blocking with exec or
 * opened window-modal and deleted on close, with the answer sent through finished; Qt's buttons
 * map to and from Answer through two helpers.
 */
#include <ui/messageboxes.h>

#include <core/text/textrules.h>
#include <ui/windowframe.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// Centred on the screen by its frame. The box works out its size only as it shows, so it is
// placed then, before the window manager puts it on the screen.
class CentredBox final : public QMessageBox {
public:
    CentredBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner = nullptr)
        : QMessageBox(icon, messageBoxCaption(), withNewlineBreaks(text), buttons, owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Placed after the base showEvent, once the box has its size, so the centring uses its
        // real frame.
        centreOnScreen(*this, parentWidget());
    }
};

QMessageBox::StandardButtons standardButtons(MessageBoxes::Buttons buttons) {
    QMessageBox::StandardButtons standard = QMessageBox::Yes | QMessageBox::No;
    if (buttons == MessageBoxes::Buttons::YesNoCancel)
        standard |= QMessageBox::Cancel;
    return standard;
}

MessageBoxes::Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageBoxes::Answer::Yes;
    case QMessageBox::No:
        return MessageBoxes::Answer::No;
    // Any other button code, such as a box closed without Yes or No, counts as Cancel.
    default:
        return MessageBoxes::Answer::Cancel;
    }
}

// A box modal to its owner's window alone, gone once it is answered.
CentredBox* boxWithoutWaiting(QMessageBox::Icon icon, const QString& text,
                              QMessageBox::StandardButtons buttons, QWidget* owner) {
    // Parented to the owner's top-level window, so window modality blocks that whole window.
    auto* box = new CentredBox(icon, text, buttons, owner ? owner->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without an owner there is no window to tie it to, so it blocks the whole application.
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    return box;
}

class ModalMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override {
        CentredBox box(QMessageBox::NoIcon, text, QMessageBox::Ok);
        box.exec();
    }

    Answer ask(QWidget* owner, const QString& text, Buttons buttons) override {
        CentredBox box(QMessageBox::Question, text, standardButtons(buttons), owner);
        return answerOf(box.exec());
    }

    void askWithoutWaiting(QWidget* owner, const QString& text, Buttons buttons,
                           const std::function<void(Answer)>& answered) override {
        CentredBox* box =
            boxWithoutWaiting(QMessageBox::Question, text, standardButtons(buttons), owner);
        // The box is the context, so the slot lives as long as the box; a close without a click
        // gives no clickedButton, whose standard button maps to Cancel.
        QObject::connect(box, &QMessageBox::finished, box, [box, answered](int) {
            answered(answerOf(box->standardButton(box->clickedButton())));
        });
        box->open();
    }

    void showMessageWithoutWaiting(QWidget* owner, const QString& text) override {
        boxWithoutWaiting(QMessageBox::NoIcon, text, QMessageBox::Ok, owner)->open();
    }
};

ModalMessageBoxes& modalBoxes() {
    static ModalMessageBoxes boxes;
    return boxes;
}

MessageBoxes* installed = nullptr;
QString caption;

} // namespace

void setMessageBoxCaption(const QString& text) {
    caption = text;
}

QString messageBoxCaption() {
    // An empty caption, never set or set empty, falls back to the application name.
    return caption.isEmpty() ? QGuiApplication::applicationName() : caption;
}

MessageBoxes& messageBoxes() {
    return installed ? *installed : modalBoxes();
}

void showInABox(const QString& text) {
    messageBoxes().showMessage(text);
}

void setMessageBoxes(MessageBoxes* boxes) {
    installed = boxes;
}
