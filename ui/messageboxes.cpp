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
        centreOnScreen(*this, parentWidget());
    }
};

class ModalMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override {
        CentredBox box(QMessageBox::NoIcon, text, QMessageBox::Ok);
        box.exec();
    }

    Answer ask(QWidget* owner, const QString& text, Buttons buttons) override {
        QMessageBox::StandardButtons standard = QMessageBox::Yes | QMessageBox::No;
        if (buttons == Buttons::YesNoCancel)
            standard |= QMessageBox::Cancel;
        CentredBox box(QMessageBox::Question, text, standard, owner);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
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
    return caption.isEmpty() ? QGuiApplication::applicationName() : caption;
}

MessageBoxes& messageBoxes() {
    return installed ? *installed : modalBoxes();
}

void setMessageBoxes(MessageBoxes* boxes) {
    installed = boxes;
}
