#pragma once

#include <QStringList>

// The command box's own items, used when no command list file replaces them.
QStringList builtInCommandItems();

// The name of the optional command list file in the program's folder.
inline QString commandListFileName() {
    return QStringLiteral("Vessik_CommandList.txt");
}
