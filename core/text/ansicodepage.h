#pragma once

#include <QByteArray>
#include <QString>

// The "system ANSI code page" of the program's users is CP932 (Shift-JIS with the Windows
// mappings). Every conversion to and from it goes through these two functions, so the code page
// can be changed in one place.

// Characters the code page lacks become "?", as the Windows conversion does.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
