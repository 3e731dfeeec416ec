#include <ui/programtermination.h>

#include <platform/signalwatcher.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

void cancel(QWidget* widget) {
    if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->reject();
    else
        widget->close();
}

class Termination final : public QObject {
public:
    using QObject::QObject;

    void setWindow(QWidget* window) {
        window_ = window;
        if (requested_)
            closeWindowAndQuit();
    }

    bool requested() const { return requested_; }

    void request() {
        if (!requested_) {
            requested_ = true;
            QCoreApplication::instance()->installEventFilter(this);
        }
        cancelModalWidgets();
        if (window_)
            closeWindowAndQuit();
    }

protected:
    // A box that opens while the program ends is cancelled too. Not at once: a dialog's event
    // loop starts only after it is shown, and a loop that has not started cannot be ended.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal()) {
                QMetaObject::invokeMethod(
                    widget, [widget] { cancel(widget); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    // Innermost first: each box's event loop ends as the box goes.
    static void cancelModalWidgets() {
        for (int n = 0; n < 32; ++n) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            cancel(modal);
            if (QApplication::activeModalWidget() == modal)
                return; // it will not go; ending the event loop below still ends the program
        }
    }

    void closeWindowAndQuit() {
        if (closing_) {
            // Asked again while closing: whatever holds the close up, end now.
            QCoreApplication::exit(0);
            return;
        }
        closing_ = true;
        // From the event loop, once the handler that showed a cancelled box has finished.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window_)
                    window_->close();
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> window_;
    bool requested_ = false;
    bool closing_ = false;
};

Termination* termination = nullptr;

} // namespace

void endProgramOnTerminationSignals() {
    if (termination != nullptr)
        return;
    auto* watcher = new SignalWatcher(QCoreApplication::instance());
    if (!watcher->isValid()) {
        delete watcher;
        return;
    }
    termination = new Termination(watcher);
    QObject::connect(watcher, &SignalWatcher::caught, termination, &Termination::request);
}

void closeWindowOnTerminationSignals(QWidget* window) {
    endProgramOnTerminationSignals();
    if (termination != nullptr)
        termination->setWindow(window);
}

bool endingOnTerminationSignal() {
    return termination != nullptr && termination->requested();
}
