#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The module's users write their programs and command files in CP932 (Shift-JIS with the
// vendor's extensions), the "ANSI code page" of what they send. Every conversion to and from it
// goes through these two functions, so the code page can be changed in one place.

// Characters the code page lacks become "?", so a line keeps its length and the user sees where
// something could not be sent. The single bytes 80, A0, FD, FE and FF read as the characters
// Windows gives them (U+0080, U+F8F0 to U+F8F3) and those characters write as the same bytes, so
// a file holding them is saved back unchanged.
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);

// The characters of text that the code page lacks (each of those toAnsi writes as "?"), each once,
// in the order met; a character outside the BMP is one entry.
QStringList charactersMissingFromAnsi(QStringView text);

// The text the bytes stand for in the code page, or nothing when they are not a valid sequence of
// it (a stray trail byte, a lead byte cut off at the end, a byte the code page leaves unmapped).
std::optional<QString> fromAnsiIfValid(QByteArrayView bytes);
