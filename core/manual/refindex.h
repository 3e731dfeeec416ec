#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The manual list and the index the reference viewer makes of the manual text file's lines.

// One table-of-contents entry of the manual.
struct RefIndexRow {
    QString title;  // "PRINT 文"
    QString number; // the section number with the blanks after it, "3.2.1 ": the heading begins so
    QString page;   // "25"

    friend bool operator==(const RefIndexRow&, const RefIndexRow&) = default;
};

struct RefContents {
    // Every kept line, trimmed; numbered headings flush left, everything else behind two blanks.
    QStringList list;
    // The table of contents, ordered by title.
    QList<RefIndexRow> index;
};

// The leading run of digits and full stops of a line.
QStringView refNumberPrefix(QStringView line);

// Whether a trimmed line is one of the PDF's page headers or footers (the maker's name, the
// manual's title, the print date), which the manual list leaves out.
bool isRefPageMargin(const QString& line);

// How a trimmed line stands in the manual list.
QString refListItem(const QString& line);

// The index row a trimmed line makes when it is a table-of-contents line with a title.
std::optional<RefIndexRow> refContentsEntry(const QString& line);

// Orders rows by title, code unit by code unit, leaving rows of equal titles exactly where the
// viewer's pairwise exchange has always left them (not necessarily in file order).
void sortRefIndex(QList<RefIndexRow>& rows);

// The manual list and the index of the manual text file's lines. The index holds this file's
// entries only: nothing of an index made earlier survives a rebuild.
RefContents buildRefContents(const QStringList& fileLines);

// The line of the manual list an entry leads to: the first that begins with the entry's number
// text and has no "..." (so not the table-of-contents line itself); -1 when the number text is
// empty or no line has it.
qsizetype refHeadingLine(const QStringList& list, const QString& number);

// The rows whose title contains the search text, upper-cased in ASCII letters only and trimmed,
// in index order; every row when the search text is empty after trimming.
QList<RefIndexRow> matchingRefRows(const QList<RefIndexRow>& rows, const QString& searchText);
