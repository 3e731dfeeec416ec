/*
 * Chooses the link behind each port name and builds the port list that front ends show: the
 * simulated module's name gets an in-process simulated link, and every other name gets a
 * serial-port link.
 */
#include <session/portlinks.h>

#include <serial/portdiscovery.h>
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

QList<PortEntry> modulePortList(bool systemPorts, const QStringList& extraPaths) {
    QList<PortEntry> entries;
    if (systemPorts)
        entries << presentSerialPortEntries();
    for (const QString& path : extraPaths)
        entries << extraPortEntry(path);
    // Appended whatever systemPorts and extraPaths hold, so the list is never empty; sorting then
    // decides where the entry stands.
    entries << simulatedModuleEntry();
    sortPortList(entries);
    return entries;
}
