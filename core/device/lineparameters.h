#pragma once

#include <QString>
#include <QStringList>

#include <variant>

// Parity in the order of the parity box's entries, which is how the box is read.
enum class Parity { Even = 0, Mark = 1, None = 2, Odd = 3, Space = 4 };

struct LineParameters {
    int baudRate = 115200;
    int dataBits = 8;
    int stopBits = 1;
    Parity parity = Parity::None;
};

// What "OPEN" asks of the port, once the boxes have been read.
struct OpenRequest {
    QString portName;
    LineParameters parameters;
};

// Why "OPEN" stops before touching the port: the text of the message box.
struct OpenRefusal {
    QString message;
};

// Reads the port choice and the four line-parameter boxes the way "OPEN" does.
// selectedPortName is the port name of the port list's current entry, empty when none is
// selected.
// parityIndex is the parity box's selected entry, -1 when none.
std::variant<OpenRequest, OpenRefusal> evaluateOpen(const QString& selectedPortName,
                                                    const QString& baudText,
                                                    const QString& dataBitsText,
                                                    const QString& stopBitsText, int parityIndex);

Parity parityFromIndex(int parityIndex);

// The parity box's entry for a text, blanks at the ends and the case of a to z ignored, so that a
// restored "Mark" finds the entry "Mark "; -1 when no entry has that text.
int parityEntryFor(const QStringList& entries, const QString& text);
