/*
 * Carries the serial line through a link made by the factory from the port name, forwarding every
 * call to it and re-emitting its three signals as its own. With no link, reads give nothing,
 * nothing is available and writes fail.
 */
#include <serial/serialportcomponent.h>

using namespace Qt::Literals::StringLiterals;

SerialPortComponent::SerialPortComponent(LinkFactory factory, QObject* parent)
    : SerialLink(parent)
    , factory_(std::move(factory)) {}

SerialPortComponent::~SerialPortComponent() = default;

bool SerialPortComponent::open(const QString& portName, const LineParameters& parameters) {
    // An open while open changes nothing, even for another port name.
    if (isOpen())
        return true;
    // The same port keeps its link, so a simulated module keeps its program between openings.
    if (!link_ || portName != portName_) {
        // Replacing the unique_ptr destroys the old link, which also ends its connections. The
        // factory may give no link for a name.
        link_ = factory_(portName);
        if (link_) {
            connect(link_.get(), &SerialLink::dataAvailable, this, &SerialLink::dataAvailable);
            connect(link_.get(), &SerialLink::bytesSent, this, &SerialLink::bytesSent);
            connect(link_.get(), &SerialLink::connectionLost, this, &SerialLink::connectionLost);
        }
    }
    // Name and parameters are kept before the link is tried, so a failed open still records them
    // and the next open with this name reuses the link.
    portName_ = portName;
    parameters_ = parameters;
    errorText_.clear();
    if (!link_) {
        errorText_ = u"No such port"_s;
        return false;
    }
    if (!link_->open(portName, parameters)) {
        errorText_ = link_->errorText();
        return false;
    }
    return true;
}

void SerialPortComponent::close() {
    if (link_)
        link_->close();
}

bool SerialPortComponent::isOpen() const {
    return link_ && link_->isOpen();
}

bool SerialPortComponent::write(const QByteArray& bytes) {
    return isOpen() && link_->write(bytes);
}

qint64 SerialPortComponent::bytesAvailable() const {
    return link_ ? link_->bytesAvailable() : 0;
}

QByteArray SerialPortComponent::read(qint64 maxBytes) {
    return link_ ? link_->read(maxBytes) : QByteArray();
}

void SerialPortComponent::collectWaiting() {
    if (isOpen())
        link_->collectWaiting();
}

// The component's own text covers a missing link or a failed open; otherwise the link's text is
// given, such as a loss it reported after opening.
QString SerialPortComponent::errorText() const {
    if (!errorText_.isEmpty())
        return errorText_;
    return link_ ? link_->errorText() : QString();
}
