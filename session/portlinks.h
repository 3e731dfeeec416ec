#pragma once

#include <core/device/portentries.h>
#include <serial/serialportcomponent.h>

// Real ports through QSerialPort; the port "SIM" is the simulated module, served in-process.
SerialPortComponent::LinkFactory defaultLinkFactory();

// The port list entry of the simulated module.
PortEntry simulatedModuleEntry();
