/*
 * Lists the serial ports present through QSerialPortInfo and copies each into a
 * SerialPortDescription, with vendor and product ids only where the system reports them.
 * serialDeviceNames() looks only at the names in /dev, and the two entry functions build list
 * entries from ports through portEntry.
 */
#include <serial/portdiscovery.h>

#include <core/device/portentries.h>

#include <QDir>
#include <QSerialPortInfo>

using namespace Qt::Literals::StringLiterals;

QList<SerialPortDescription> presentSerialPorts() {
    QList<SerialPortDescription> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        // A port is kept when any one of the three is present, so one with only a vendor id is
        // still listed.
        if (info.description().isEmpty() && info.manufacturer().isEmpty() &&
            !info.hasVendorIdentifier())
            continue;
        SerialPortDescription port;
        port.portName = info.portName();
        port.systemLocation = info.systemLocation();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        ports << port;
    }
    return ports;
}

QStringList serialDeviceNames() {
    // QDir::System is needed for device nodes to appear in the listing.
    return QDir(u"/dev"_s).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

QList<PortEntry> presentSerialPortEntries() {
    QList<PortEntry> entries;
    for (const SerialPortDescription& port : presentSerialPorts())
        entries << portEntry(port.description, port.portName);
    return entries;
}

PortEntry extraPortEntry(const QString& path) {
    // A path given by hand has no description.
    return portEntry(QString(), path);
}
