#pragma once

#include <core/device/portentries.h>

#include <QList>
#include <QString>

// The port a command line names (--port): an entry's text as the port list shows it, or an
// entry's port name ("sim" is the simulated module's "SIM"), letter case ignored either way;
// anything else, such as a device path (/dev/pts/5), is opened as it is written.
QString portNameForArgument(const QString& argument, const QList<PortEntry>& entries);
