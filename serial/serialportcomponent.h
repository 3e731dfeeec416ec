#pragma once

#include <serial/seriallink.h>

#include <functional>
#include <memory>

// The window's one serial port. Which link carries it is decided at each opening by the port
// name (the simulated module has a name of its own), so the window never needs to know.
class SerialPortComponent : public SerialLink {
    Q_OBJECT
public:
    using LinkFactory = std::function<std::unique_ptr<SerialLink>(const QString& portName)>;

    explicit SerialPortComponent(LinkFactory factory, QObject* parent = nullptr);
    ~SerialPortComponent() override;

    bool open(const QString& portName, const LineParameters& parameters) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxBytes) override;
    void collectWaiting() override;
    QString errorText() const override;

    // The parameters given at the last opening, kept when the opening failed.
    const LineParameters& parameters() const { return parameters_; }
    const QString& portName() const { return portName_; }

private:
    LinkFactory factory_;
    std::unique_ptr<SerialLink> link_;
    LineParameters parameters_;
    QString portName_;
    QString errorText_;
};
