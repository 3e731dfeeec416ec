#pragma once

#include <sim/basicprogram.h>

#include <QByteArray>

#include <optional>

// What the module's flash memory keeps through NEW and a power cycle: the program SSAVE stored
// and the line AUTO runs from at power-on (0: none).
struct FlashContents {
    BasicProgram program;
    int autoLine = 0;

    // As a file holds it: a header line, "AUTO n", then the program as LIST prints it.
    QByteArray toBytes() const;
    // Nothing when the bytes are not such a file.
    static std::optional<FlashContents> fromBytes(const QByteArray& bytes);
};
