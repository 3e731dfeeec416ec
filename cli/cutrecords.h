#pragma once

#include <core/device/transfercut.h>

#include <QString>

#include <optional>

// Transfers cut short, kept between runs of the command line so that "send --resume" can go on
// with one: one record a port, in the user's cache folder. Losing them costs nothing but a
// transfer from the start.
namespace CutRecords {

std::optional<TransferCut> load(const QString& port);
// Keeps the cut for the port (by its port name); never for a module that is a fresh one each run.
void save(const QString& port, const TransferCut& cut);
void forget(const QString& port);

} // namespace CutRecords
