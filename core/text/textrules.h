#pragma once

#include <QString>

// Removes the characters of code 32 or below from both ends: blanks, tabs, line ends and the
// other control characters, as every trimming in the program does.
QString trimText(const QString& text);

// The characters a word of the module's BASIC is made of: ASCII letters and digits, no
// underscore.
bool isAsciiWordCharacter(QChar c);

// Upper-cases only the letters a to z; everything else, full-width letters included, is kept.
QString upperAscii(const QString& text);

// The programs' messages break their lines with a single CR. Shown anywhere else (a message box,
// a terminal) each CR, or CR LF, becomes a newline.
QString withNewlineBreaks(QString text);
