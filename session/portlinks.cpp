#include <session/portlinks.h>

#include <serial/qserialportlink.h>
#include <sim/simulatedlink.h>

SerialPortComponent::LinkFactory defaultLinkFactory() {
    return [](const QString& portName) -> std::unique_ptr<SerialLink> {
        if (portName == SimulatedLink::portName())
            return std::make_unique<SimulatedLink>();
        return std::make_unique<QSerialPortLink>();
    };
}

PortEntry simulatedModuleEntry() {
    return {SimulatedLink::displayName(), SimulatedLink::portName()};
}
