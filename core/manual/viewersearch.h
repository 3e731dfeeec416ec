#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the viewer finds entries: by title in the index, by any text in the manual list, and how
// its hits are stepped through and its lines copied.

// The title search's key: the box's text with a to z upper-cased, then trimmed. The manual writes
// the module's keywords in upper case, so they are found whatever case the user types.
QString titleSearchKey(const QString& boxText);

// Whether an index title matches the key: an empty key matches every title.
bool titleMatches(const QString& title, const QString& key);

// The manual line an entry's heading stands on: the first line that begins with the entry's
// number text and holds no "..." (which marks a table-of-contents line). -1 for an empty number
// text or when no line has it.
int headingLineOf(const QStringList& manualLines, const QString& numberText);

// The full-text search's hits: the lines that, upper-cased, contain the box's text upper-cased
// (blanks kept), in list order. None for an empty text.
QList<int> fullTextHits(const QStringList& manualLines, const QString& boxText);

// The next hit's position after current among count hits, wrapping at either end.
int steppedHit(int current, int count, bool forwards);

// The selected lines as the clipboard gets them: each trimmed and followed by a CR, the whole
// then trimmed, so the body lines' indentation and the last CR stay behind.
QString copiedManualLines(const QStringList& selectedLines);
