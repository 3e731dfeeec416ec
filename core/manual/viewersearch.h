#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the viewer finds text in the manual list, steps through the hits and copies its lines (the
// title search and the headings are in refindex.h).

// The full-text search's hits: the lines that, upper-cased, contain the box's text upper-cased
// (blanks kept), in list order. None for an empty text.
QList<int> fullTextHits(const QStringList& manualLines, const QString& boxText);

// The next hit's position after current among count hits, wrapping at either end.
int steppedHit(int current, int count, bool forwards);

// The selected lines as the clipboard gets them: each trimmed and followed by a CR, the whole
// then trimmed, so the body lines' indentation and the last CR stay behind.
QString copiedManualLines(const QStringList& selectedLines);
