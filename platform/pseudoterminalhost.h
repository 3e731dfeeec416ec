#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// The host side of a pseudo-terminal: this program reads and writes here, while any program
// that opens serial ports opens the client side (clientPath()) as one. Both sides are raw: the
// terminal neither echoes the client's bytes back nor translates line ends.
//
// The host keeps the client side open itself: without that, the host side reads an error
// whenever no client has it open, and a client closing and reopening the port would hang it up.
class PseudoTerminalHost : public QObject {
    Q_OBJECT
public:
    explicit PseudoTerminalHost(QObject* parent = nullptr);
    ~PseudoTerminalHost() override;

    // Creates the terminal; on failure errorText() says why.
    bool open();
    void close();
    QString clientPath() const { return clientPath_; }
    QString errorText() const { return errorText_; }

    // Queued, and written as the client takes it. Output a client cannot take at all (it went
    // away) is lost, as on a real line.
    void write(const QByteArray& bytes);
    qsizetype bytesToWrite() const { return unwritten_.size(); }

Q_SIGNALS:
    // What the client wrote.
    void received(const QByteArray& bytes);
    // Some of the queued output went out.
    void bytesWritten();

private:
    struct Descriptors;

    bool fail(const char* what);
    void readHost();
    void writeHost();

    std::unique_ptr<Descriptors> descriptors_;
    QTimer readRetry_;
    QByteArray unwritten_;
    QString clientPath_;
    QString errorText_;
};
