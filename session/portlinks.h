#pragma once

#include <core/device/portentries.h>
#include <serial/serialportcomponent.h>

#include <QList>
#include <QStringList>

// Real ports through QSerialPort; the port "SIM" is the simulated module, served in-process.
SerialPortComponent::LinkFactory defaultLinkFactory();

// The port list entry of the simulated module.
PortEntry simulatedModuleEntry();

// The port list as every front end shows it: the system's ports (unless left out), the ports
// named on the command line, and the simulated module, in the list's order.
QList<PortEntry> modulePortList(bool systemPorts, const QStringList& extraPaths = {});
