#pragma once

#include <sim/radioair.h>

#include <QString>

#include <memory>

// The airs of this process by name. Every module that asks for a name gets the same air, joined
// to the airs of that name in the user's other processes; an empty name gives a private air of
// the module's own. An air lasts as long as a module is on it.
std::shared_ptr<RadioAir> sharedAir(const QString& name);
