#pragma once

#include <serial/seriallink.h>

#include <QByteArray>
#include <QMetaObject>

// A serial line the test plays the module's end of: what the session writes is kept, and what the
// test pushes arrives as a data-available.
class FakeLink final : public SerialLink {
public:
    bool open(const QString&, const LineParameters&) override {
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override {
        if (!open_ || refusesWrites)
            return false;
        written += bytes;
        return true;
    }
    qint64 bytesAvailable() const override { return pending_.size(); }
    QByteArray read(qint64 maxBytes) override {
        const QByteArray block = pending_.left(maxBytes);
        pending_.remove(0, block.size());
        return block;
    }
    QString errorText() const override { return {}; }

    void push(const QByteArray& bytes) {
        pending_ += bytes;
        Q_EMIT dataAvailable(pending_.size());
    }
    // Bytes the system holds for the port: readable once an event still to come has announced
    // them, or once the session collects them.
    void hold(const QByteArray& bytes) {
        held_ += bytes;
        QMetaObject::invokeMethod(
            this, [this] { collectWaiting(); }, Qt::QueuedConnection);
    }
    void collectWaiting() override {
        if (held_.isEmpty())
            return;
        pending_ += held_;
        held_.clear();
        Q_EMIT dataAvailable(pending_.size());
    }

    QByteArray written;
    // The system refuses the bytes while the port still looks open, as before a loss is reported.
    bool refusesWrites = false;

private:
    bool open_ = false;
    QByteArray pending_;
    QByteArray held_;
};
