#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Standard input read on the event loop: what arrives is handed over as it comes, and its end
// (end of file, a closed pipe, the program at the other end gone) once, after which nothing more
// is read. One reader at a time.
class StandardInput : public QObject {
    Q_OBJECT
public:
    explicit StandardInput(QObject* parent = nullptr);

    // While disabled, input waits where it is (in the terminal or the pipe).
    void setEnabled(bool enabled);

Q_SIGNALS:
    void received(const QByteArray& bytes);
    void ended();

private:
    void readAvailable();

    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};
