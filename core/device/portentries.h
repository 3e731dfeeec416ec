#pragma once

#include <QString>
#include <QStringList>

// A port list entry is a friendly name with the system's port name in parentheses at its end:
// "USB Serial Device (COM3)", "FT232R USB UART (ttyUSB0)".

// The number of a Windows "COMn" entry: the text between the first "(" and the first ")", less
// its first "COM", read as an integer; 0 when there is none.
int portNumberOf(const QString& entry);

// The system port name in the entry's last parentheses; empty when the entry has none.
QString portNameOf(const QString& entry);

// The port name "OPEN" uses, or empty when the entry cannot be opened: no port name, or a "COM"
// name without a positive number.
QString portNameForOpening(const QString& entry);

// The entry text for a port: its description (or "Serial Port"), a blank, the port name in
// parentheses.
QString portEntryText(const QString& description, const QString& portName);

// Orders the entries by port number, ascending (so entries without a COM number come first);
// entries of equal number by their port names in natural order (ttyUSB2 before ttyUSB10).
void sortPortList(QStringList& entries);

// Natural order of names: runs of digits compare by value.
bool naturalLess(const QString& a, const QString& b);

// The entry equal to the text, letter case ignored; -1 when there is none.
int indexOfEntry(const QStringList& entries, const QString& text);
