#include <serial/qserialportlink.h>

#include <QMetaObject>

using namespace Qt::Literals::StringLiterals;

namespace {

// The system's own words for a device that went away are about whatever call failed last
// ("Inappropriate ioctl for device"); the user needs to hear what happened.
const QString kDeviceGone = u"デバイスが見つかりません（取り外されたか、相手側が閉じられました）"_s;
const QString kPortBusy = u"ポートは他のプログラムが使用中です"_s;

std::optional<QSerialPort::DataBits> dataBitsOf(int bits) {
    switch (bits) {
    case 5:
        return QSerialPort::Data5;
    case 6:
        return QSerialPort::Data6;
    case 7:
        return QSerialPort::Data7;
    case 8:
        return QSerialPort::Data8;
    default:
        return std::nullopt;
    }
}

std::optional<QSerialPort::StopBits> stopBitsOf(int bits) {
    switch (bits) {
    case 1:
        return QSerialPort::OneStop;
    case 2:
        return QSerialPort::TwoStop;
    default:
        return std::nullopt;
    }
}

QSerialPort::Parity parityOf(Parity parity) {
    switch (parity) {
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

} // namespace

QSerialPortLink::QSerialPortLink(QObject* parent)
    : SerialLink(parent) {
    connect(&port_, &QSerialPort::readyRead, this,
            [this] { Q_EMIT dataAvailable(port_.bytesAvailable()); });
    connect(&port_, &QSerialPort::bytesWritten, this, &SerialLink::bytesSent);
    connect(&port_, &QSerialPort::errorOccurred, this, &QSerialPortLink::handleError);
}

bool QSerialPortLink::open(const QString& portName, const LineParameters& parameters) {
    errorText_.clear();
    if (port_.isOpen())
        return true;
    const auto dataBits = dataBitsOf(parameters.dataBits);
    const auto stopBits = stopBitsOf(parameters.stopBits);
    if (!dataBits || !stopBits || parameters.baudRate <= 0) {
        errorText_ = u"Unsupported line parameters"_s;
        return false;
    }
    port_.setPortName(portName);
    port_.setBaudRate(parameters.baudRate);
    port_.setDataBits(*dataBits);
    port_.setStopBits(*stopBits);
    port_.setParity(parityOf(parameters.parity));
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (lock_.acquire(portName) == PortLock::Result::Busy) {
        errorText_ = kPortBusy;
        return false;
    }
    if (!port_.open(QIODevice::ReadWrite)) {
        errorText_ = port_.errorString();
        port_.clearError();
        lock_.release();
        return false;
    }
    // Modules are powered or reset through these lines on some adapters; pseudo-terminals have
    // neither, which is no reason to refuse the port.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    lost_ = false;
    return true;
}

void QSerialPortLink::close() {
    if (port_.isOpen())
        port_.close();
    port_.clearError();
    lock_.release();
}

bool QSerialPortLink::isOpen() const {
    return port_.isOpen();
}

bool QSerialPortLink::write(const QByteArray& bytes) {
    if (!port_.isOpen())
        return false;
    return port_.write(bytes) == bytes.size();
}

qint64 QSerialPortLink::bytesAvailable() const {
    return port_.bytesAvailable();
}

QByteArray QSerialPortLink::read(qint64 maxBytes) {
    return port_.read(maxBytes);
}

// A wait of no time reads what the system holds and announces it as the read notifier would.
// Finding nothing there is a time-out, which is no error of the line. A read that finds the
// data not ready after all (a pseudo-terminal may say it is readable and then have nothing yet)
// is no loss either: a line that is really gone reports itself again at the next read, from the
// notifier, and is taken as lost there.
void QSerialPortLink::collectWaiting() {
    if (!port_.isOpen())
        return;
    collecting_ = true;
    const bool read = port_.waitForReadyRead(0);
    collecting_ = false;
    if (!read && port_.error() != QSerialPort::NoError)
        port_.clearError();
}

QString QSerialPortLink::errorText() const {
    return errorText_;
}

void QSerialPortLink::handleError(QSerialPort::SerialPortError error) {
    const bool fatal = error == QSerialPort::ReadError || error == QSerialPort::ResourceError ||
                       error == QSerialPort::WriteError;
    if (!fatal || lost_ || collecting_ || !port_.isOpen())
        return;
    // A vanished device reports its error over and over; the port is closed on the first one so
    // the user hears about it once.
    lost_ = true;
    errorText_ = kDeviceGone;
    close();
    // Reported from the event loop, not from inside the port's own notification.
    QMetaObject::invokeMethod(
        this, [this, reason = errorText_] { Q_EMIT connectionLost(reason); }, Qt::QueuedConnection);
}
