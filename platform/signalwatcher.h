#pragma once

#include <QObject>

class QSocketNotifier;

// The system's requests that the program end, delivered on the event loop: Ctrl+C in its
// terminal, the terminal or the desktop session closing, a plain kill. While a watcher lives they
// no longer end the program at once, so it can end in order: the port closed, the terminal
// restored, the settings written. One watcher per process; when it goes, the requests end the
// program as they did before.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    // False when the requests could not be taken over (or another watcher has them).
    bool isValid() const { return valid_; }

Q_SIGNALS:
    // A request to end; requests that come together (a desktop session ending may send two) count
    // as one, so a second one means the user asks again.
    void caught();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    bool valid_ = false;
};
