#pragma once

#include <platform/portlock.h>
#include <serial/seriallink.h>

#include <QSerialPort>

// A real serial port (or a pseudo-terminal) through QSerialPort. A port another program holds
// is not opened, and one we hold is locked against others (see PortLock).
class QSerialPortLink : public SerialLink {
    Q_OBJECT
public:
    explicit QSerialPortLink(QObject* parent = nullptr);

    bool open(const QString& portName, const LineParameters& parameters) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxBytes) override;
    void collectWaiting() override;
    QString errorText() const override;

private:
    void handleError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    PortLock lock_;
    QString errorText_;
    bool lost_ = false;
    // collectWaiting() is reading: an error there is judged by the next read.
    bool collecting_ = false;
};
