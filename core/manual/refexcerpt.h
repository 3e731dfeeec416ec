#pragma once

#include <QString>
#include <QStringList>

// The excerpt of the manual shown beside the keyword candidates: the lines under the first
// numbered heading that names the selected entry.

// The most lines after the heading the excerpt looks at, blank and skipped ones included.
inline constexpr qsizetype kRefExcerptLineLimit = 60;

// What the manual is searched for when entry is selected: entry upper-cased, "BUP1" and "BUP2" as
// "BUP" (they share one heading), "TO" as "NEXT" (TO is described with the loop's end).
QString refExcerptKey(const QString& entry);

// The index in fileLines of the first numbered heading (not a table-of-contents line) that holds
// key; -1 when none does. INP and CH count only as whole words after the section number, so the
// headings of INPUT and CHR are not theirs.
qsizetype refExcerptHeading(const QStringList& fileLines, const QString& key);

// The trimmed lines under the heading of entry, without blank lines, page headers and footers or
// print dates, up to the next numbered heading; empty when entry is empty or has no heading.
QStringList refExcerpt(const QStringList& fileLines, const QString& entry);
