#pragma once

#include <sim/flashcontents.h>

#include <QString>

#include <optional>

// The module's flash memory kept in a file (dalvo1-sim --store), so SSAVE and AUTO survive a
// restart of the program.
namespace FlashFile {

// What the file holds: an empty flash when there is no file yet; nothing, with the reason in
// error, when it cannot be read or holds something else.
std::optional<FlashContents> read(const QString& path, QString& error);
// Writes the whole file anew, so a crash midway leaves the old one; false with the reason in
// error when it could not.
bool write(const QString& path, const FlashContents& flash, QString& error);

} // namespace FlashFile
