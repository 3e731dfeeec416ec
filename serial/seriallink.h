#pragma once

#include <core/device/lineparameters.h>

#include <QByteArray>
#include <QObject>
#include <QString>

// One serial line to the module, whatever carries it: a real port, or the simulated module
// in-process. Everything is delivered on the thread that owns the link.
class SerialLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLink() override = default;

    // Opens the named port with the given parameters. On failure returns false and errorText()
    // says why; the link stays closed.
    virtual bool open(const QString& portName, const LineParameters& parameters) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Queues the bytes for sending; false when the link is closed or the port refuses them.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    // Reads in, now, what the system holds for the line and has not announced yet, announcing it
    // through dataAvailable before it returns. For a front end that must have seen everything
    // the module sent so far before its next step, without letting other events run. A link
    // whose bytes are announced as soon as they are there has nothing to do.
    virtual void collectWaiting() {}

    virtual QString errorText() const = 0;

Q_SIGNALS:
    // At least one received byte is waiting; count is how many.
    void dataAvailable(qint64 count);
    // Bytes have gone out on the line.
    void bytesSent(qint64 count);
    // The link hit a fatal error (an adapter pulled out, the far end gone) and has closed itself.
    // Emitted once per opening.
    void connectionLost(const QString& reason);
};
