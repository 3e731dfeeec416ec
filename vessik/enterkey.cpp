#include <vessik/enterkey.h>

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

bool clickFocusedButtonOnEnter(QDialog& form, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto* focused = qobject_cast<QPushButton*>(form.focusWidget());
    if (focused && focused->window() == &form && focused->isEnabled())
        focused->click();
    // Enter elsewhere, in the number box above all, must not close the form.
    return true;
}
