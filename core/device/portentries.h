#pragma once

#include <QList>
#include <QString>

// A port list entry is a friendly name with the system's port name in parentheses at its end:
// "USB Serial Device (COM3)", "FT232R USB UART (ttyUSB0)".

// A port as the port list shows it. The list item carries the port name as its data, so a name
// that itself holds parentheses ("/tmp/probe(2)") still opens the right port.
struct PortEntry {
    QString text;
    QString portName;

    friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// The system port name in the entry's last parentheses; empty when the entry has none.
QString portNameOf(const QString& entry);

// The number of a Windows "COMn" name: the name less its first "COM", read as an integer; 0 when
// it is not one.
int comNumberOf(const QString& portName);

// The number of the entry's port name ("USB Serial (2) (COM5)" is 5), read from the same
// parentheses as portNameOf().
int portNumberOf(const QString& entry);

// The port name "OPEN" uses, or empty when the port cannot be opened: no name, or a "COM" name
// without a positive number.
QString portNameForOpening(const QString& portName);

PortEntry portEntry(const QString& description, const QString& portName);

// The entry text for a port: its description (or "Serial Port"), a blank, the port name in
// parentheses.
QString portEntryText(const QString& description, const QString& portName);

// Orders the entries by port number, ascending (so entries without a COM number come first);
// entries of equal number by their port names in natural order (ttyUSB2 before ttyUSB10).
void sortPortList(QList<PortEntry>& entries);

// Natural order of names: runs of digits compare by value.
bool naturalLess(const QString& a, const QString& b);

// The entry whose text equals the text, letter case ignored; -1 when there is none.
int indexOfEntry(const QList<PortEntry>& entries, const QString& text);

// The port a user names by typing it (the port box, a command line's --port): an entry's text
// as the list shows it, or an entry's port name ("sim" is the simulated module's "SIM"), letter
// case ignored either way; anything else, such as a device path (/dev/pts/5), is opened as it
// is written.
QString portNameNamedBy(const QString& text, const QList<PortEntry>& entries);
