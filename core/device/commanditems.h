#pragma once

#include <QByteArray>
#include <QStringList>

// The command box's own items, used when no command list file replaces them.
QStringList builtInCommandItems();

// The name of the optional command list file in the program's folder.
inline QString commandListFileName() {
    return QStringLiteral("Vessik_CommandList.txt");
}

// The items of a command list file, one a line, shown as written: a byte-order mark selects UTF-8
// or UTF-16 in either byte order, other text is read as UTF-8 when it is valid UTF-8 and in the
// module's code page otherwise; CR LF, LF and CR end lines. An empty file gives no items.
QStringList commandListItems(const QByteArray& bytes);
