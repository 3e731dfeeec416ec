#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Turns POSIX signals into a Qt signal on the event loop. The handler only writes the signal's
// number into a pipe (the one thing safe to do there); the loop reads it back. One watcher per
// process.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalWatcher() override;

    bool isValid() const { return notifier_ != nullptr; }

Q_SIGNALS:
    void caught(int signalNumber);

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
};
