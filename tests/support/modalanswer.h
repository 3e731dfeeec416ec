#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the real modal windows that a call opens, from inside the call's own event loop, so a
// test drives a modal dialog as a user does without blocking on it. The act is tried every few
// milliseconds on the modal window shown at the time; it returns true once it has answered the
// last window it waits for. Once the time is up every modal window is rejected as it shows, so
// a test that goes wrong fails instead of hanging.
class ModalAnswer {
public:
    using Act = std::function<bool(QWidget& modal)>;

    explicit ModalAnswer(Act act, int timeoutMs = 10000)
        : act_(std::move(act))
        , timeoutMs_(timeoutMs) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(5);
    }

    // The act answered everything it waited for, in time.
    bool done() const { return done_; }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!clock_.hasExpired(timeoutMs_)) {
            if (modal && modal->isVisible() && act_(*modal)) {
                done_ = true;
                timer_.stop();
            }
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    }

    Act act_;
    int timeoutMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool done_ = false;
};
