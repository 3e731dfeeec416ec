#pragma once

#include <QString>

// Control tokens: "<" a name or a number ">", as typed in the console or a program line and
// turned into control bytes in test mode. A name is one of the 33 control-code names ("<STX>",
// "<DEL>" for 126, letter case significant); a number is decimal, or hexadecimal after "$" or
// "0x" ("<$0D>", "<0x41>", "<13>").

// Replaces every named token wherever it stands, then the numbers from the left. The first "<"
// that does not open a valid number (no ">" after it, no number, a negative one) gives back the
// text exactly as it was given, named tokens included, so a comparison such as A<1 OR B>2 goes
// out unchanged.
QString decodeControlTokens(const QString& text);

// Decoding applies only to a text that holds both "<" and ">".
bool holdsControlTokens(const QString& text);

// The token a control-character menu item inserts: its caption from the first "<" on, trimmed
// ("STX <$02>" gives "<$02>").
QString controlItemToken(const QString& caption);

// A console line with a token inserted at a column (clamped to the line).
QString insertToken(const QString& line, int column, const QString& token);
