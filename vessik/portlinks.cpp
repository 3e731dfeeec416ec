/*
 * Chooses the link for a port name: the simulated port's name gets a SimulatedLink, and any other
 * name a QSerialPortLink.
 */
#include "portlinks.h"

#include "qserialportlink.h"
#include "simulatedlink.h"

SerialPortComponent::LinkFactory defaultLinkFactory() {
    return [](const QString& portName) -> std::unique_ptr<SerialLink> {
        if (portName == SimulatedLink::portName())
            return std::make_unique<SimulatedLink>();
        return std::make_unique<QSerialPortLink>();
    };
}

QString simulatedModuleEntry() {
    return SimulatedLink::displayName();
}
