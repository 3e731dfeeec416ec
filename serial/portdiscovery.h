#pragma once

#include <core/device/portentries.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct SerialPortDescription {
    QString portName;
    QString systemLocation;
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

// The serial ports present in the system. Placeholder ports that the kernel keeps without a
// device behind them (no description, vendor or manufacturer) are left out.
QList<SerialPortDescription> presentSerialPorts();

// The names in the device folder: a cheap look that changes whenever a serial adapter comes or
// goes, so the full listing above is needed only when it did.
QStringList serialDeviceNames();

// One port list entry per present port: its description and its port name in parentheses.
QList<PortEntry> presentSerialPortEntries();

// The entry of a port named on the command line (a pseudo-terminal, say).
PortEntry extraPortEntry(const QString& path);
