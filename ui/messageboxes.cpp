#include <ui/messageboxes.h>

#include <core/text/textrules.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

void centreOnScreen(QMessageBox& box) {
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
}

class ModalMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, messageBoxCaption(), withNewlineBreaks(text),
                        QMessageBox::Ok);
        centreOnScreen(box);
        box.exec();
    }

    Answer ask(QWidget* owner, const QString& text, Buttons buttons) override {
        QMessageBox::StandardButtons standard = QMessageBox::Yes | QMessageBox::No;
        if (buttons == Buttons::YesNoCancel)
            standard |= QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, messageBoxCaption(), withNewlineBreaks(text),
                        standard, owner);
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
