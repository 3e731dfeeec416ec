#include <core/cli/portargument.h>

// A match through indexOfEntry is tried first. Then a port name, ignoring case, turns "sim" into
// "SIM".
QString portNameForArgument(const QString& argument, const QList<PortEntry>& entries) {
    if (const int index = indexOfEntry(entries, argument); index >= 0)
        return entries[index].portName;
    for (const PortEntry& entry : entries) {
        if (entry.portName.compare(argument, Qt::CaseInsensitive) == 0)
            return entry.portName;
    }
    return argument;
}
