#pragma once

#include <serial/seriallink.h>

#include <QByteArray>

#include <memory>

// A link that keeps every byte written to it on the way to the link it wraps: what went on the
// wire, for comparing two front ends byte for byte.
class RecordingLink final : public SerialLink {
public:
    RecordingLink(std::unique_ptr<SerialLink> inner, QByteArray& wire)
        : inner_(std::move(inner))
        , wire_(wire) {
        connect(inner_.get(), &SerialLink::dataAvailable, this, &SerialLink::dataAvailable);
        connect(inner_.get(), &SerialLink::bytesSent, this, &SerialLink::bytesSent);
        connect(inner_.get(), &SerialLink::connectionLost, this, &SerialLink::connectionLost);
    }

    bool open(const QString& portName, const LineParameters& parameters) override {
        return inner_->open(portName, parameters);
    }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool write(const QByteArray& bytes) override {
        const bool written = inner_->write(bytes);
        if (written)
            wire_ += bytes;
        return written;
    }
    qint64 bytesAvailable() const override { return inner_->bytesAvailable(); }
    QByteArray read(qint64 maxBytes) override { return inner_->read(maxBytes); }
    void collectWaiting() override { inner_->collectWaiting(); }
    QString errorText() const override { return inner_->errorText(); }

private:
    std::unique_ptr<SerialLink> inner_;
    QByteArray& wire_;
};
