#pragma once

#include <core/device/lineendchoice.h>

#include <QByteArray>
#include <QString>

#include <optional>

// What goes on the line for a text sent to the module.

inline constexpr char16_t kEtx = 0x03;

// The text with the chosen line end appended, unless it is exactly the one character ETX (BREAK
// sends that byte alone).
QString withLineEnd(const QString& text, LineEndChoice choice);

// The bytes of withLineEnd() in the module's code page.
QByteArray sendBytes(const QString& text, LineEndChoice choice);

// Whether a command asks for a listing: trimmed and upper-cased it is exactly "LIST".
bool isListCommand(const QString& text);

// The command a command-box item sends: the text before its first "(", trimmed, each "," made a
// CR LF so one item can send several commands. Nothing for an empty item or a separator (an item
// that begins with "-").
std::optional<QString> commandOfItem(const QString& item);

// The command typed on a console line: trimmed, then up to two leading ">" of a prompt removed
// (">LIST", ">>10 PRINT 1").
QString consoleLineCommand(const QString& line);

// What Enter sends for that command: "OK" becomes empty (the module's acknowledgement pressed
// again sends a bare line end), trimmed, and in test mode tokens decoded.
QString typedTextToSend(const QString& command, bool testMode);
