#pragma once

#include <core/device/portentries.h>
#include <serial/serialportcomponent.h>

#include <QString>
#include <QStringList>

#include <functional>

// What the program was started with; tests give the window their own.
struct StartOptions {
    // The settings file; empty means the usual place (see SettingsStore).
    QString settingsPath;
    // Ports named on the command line, such as pseudo-terminals; listed with the system's ports.
    QStringList extraPorts;
    // The first of them is opened at start (--open).
    bool openAtStart = false;
    // Whether the system's own serial ports are listed (tests leave them out).
    bool listSystemPorts = true;
    // Lists the system's ports instead of the system itself (tests plug and unplug adapters).
    std::function<QList<PortEntry>()> systemPorts;
    // Creates the link for a port name; empty means real ports plus the simulated module.
    SerialPortComponent::LinkFactory linkFactory;
    // The programs' folder, the first the program's companion files are looked for in; empty
    // means its own folder.
    QString programFolder;
    // The window class the viewer program answers to; tests use one of their own.
    QString viewerClass = QStringLiteral("TVessik2_Form");
};
