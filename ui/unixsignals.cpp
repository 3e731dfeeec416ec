#include <ui/unixsignals.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here: the rest is done from the event loop. The pipe does not
    // block, so a flood of signals cannot hang the handler.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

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
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    termination = new Termination(QCoreApplication::instance());
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, termination);
    QObject::connect(notifier, &QSocketNotifier::activated, termination, [] {
        char bytes[64];
        [[maybe_unused]] const auto got = ::read(signalPipe[1], bytes, sizeof bytes);
        termination->request();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

void closeWindowOnTerminationSignals(QWidget* window) {
    endProgramOnTerminationSignals();
    if (termination != nullptr)
        termination->setWindow(window);
}

bool endingOnTerminationSignal() {
    return termination != nullptr && termination->requested();
}
#else
void endProgramOnTerminationSignals() {}
void closeWindowOnTerminationSignals(QWidget*) {}
bool endingOnTerminationSignal() {
    return false;
}
#endif
