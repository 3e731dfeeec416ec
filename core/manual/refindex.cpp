/*
 * Turns the manual text file's lines into the viewer's manual list and its title-ordered table of
 * contents, and answers look-ups against them. buildRefContents trims each line, drops blank lines
 * and page margins, adds every kept line to the list through refListItem and every
 * table-of-contents line to the index through refContentsEntry, then orders the index with
 * sortRefIndex. refHeadingLine and matchingRefRows work on what it built: a row's number text
 * leads to its heading in the list, and a search text filters the index.
 */
#include <core/manual/refindex.h>
#include <core/text/textrules.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isNumberChar(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// What follows the number prefix, trimmed.
QString restAfterNumber(const QString& line) {
    return trimText(line.sliced(refNumberPrefix(line).size()));
}

} // namespace

QStringView refNumberPrefix(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && isNumberChar(line[end]))
        ++end;
    return line.first(end);
}

bool isRefPageMargin(const QString& line) {
    const bool maker = line.contains(u"ケイ・セブン"_s);
    // The maker's name alone does not mark a margin; it must come with "k7-" or "Dalvo", so body
    // text that names the maker stays in the list.
    return (maker && line.contains(u"k7-"_s)) || (maker && line.contains(u"Dalvo"_s)) ||
           (line.contains(u"k7-Devices"_s) && line.contains(u"マニュアル"_s)) ||
           (line.startsWith(u"Date"_s) && line.contains(u"20"_s)) ||
           (line.startsWith(u"Dalvo"_s) && line.contains(u"ソフトウェア"_s));
}

QString refListItem(const QString& line) {
    // A line counts as numbered when it starts with a digit or full stop and holds a full stop
    // anywhere. So "3.2 PRINT" stays flush left, while a bare page number "25" gets two blanks.
    if (!refNumberPrefix(line).isEmpty() && line.contains(u'.'))
        return line;
    return u"  "_s + line;
}

std::optional<RefIndexRow> refContentsEntry(const QString& line) {
    if (refNumberPrefix(line).isEmpty())
        return std::nullopt;
    const QString rest = restAfterNumber(line);
    if (!rest.contains(u"......"_s))
        return std::nullopt;
    // Traced on "3.2.1 PRINT 文 ........ 25": the prefix is "3.2.1" and rest is "PRINT 文 ........
    // 25". lastStop is the last leader dot, and leaders walks back to the first dot of that run.
    // That gives title "PRINT 文", number "3.2.1 " (the line less rest, so the blank is kept) and
    // page "25".
    const qsizetype lastStop = rest.lastIndexOf(u'.');
    qsizetype leaders = lastStop;
    while (leaders > 0 && rest[leaders - 1] == u'.')
        --leaders;
    RefIndexRow row{trimText(rest.first(leaders)), line.first(line.size() - rest.size()),
                    trimText(rest.sliced(lastStop + 1))};
    // A line such as "1 ........ 3" has leaders but no title, and makes no row.
    if (row.title.isEmpty())
        return std::nullopt;
    return row;
}

void sortRefIndex(QList<RefIndexRow>& rows) {
    // The exchange compares every pair, which only matters for rows of equal title; it is run
    // here on title ranks, and a pass stops as soon as its row holds the smallest title left,
    // since nothing after it can then be exchanged with it.
    const qsizetype n = rows.size();
    QList<qsizetype> byTitle(n);
    std::iota(byTitle.begin(), byTitle.end(), 0);
    std::sort(byTitle.begin(), byTitle.end(),
              [&](qsizetype a, qsizetype b) { return rows[a].title < rows[b].title; });
    // Equal titles share a rank, and the rank rises by one per distinct title, so sortedRank[k] is
    // the rank position k must end up with.
    QList<int> rank(n);
    QList<int> sortedRank(n);
    int current = 0;
    for (qsizetype k = 0; k < n; ++k) {
        if (k > 0 && rows[byTitle[k - 1]].title != rows[byTitle[k]].title)
            ++current;
        rank[byTitle[k]] = current;
        sortedRank[k] = current;
    }

    QList<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Ranks by position, kept in step with order, so the pairwise pass touches plain integers.
    std::vector<int> at(rank.cbegin(), rank.cend());
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Traced on titles B(x), B(y), A, with ranks 1, 1, 0 and sortedRank 0, 1, 1. At i=0, B(x)
        // is swapped with A. At i=1, B(y) already holds rank 1 and the pass stops. The result is
        // A, B(y), B(x).
        for (qsizetype j = i + 1; j < n && at[i] != sortedRank.at(i); ++j) {
            if (at[i] > at[j]) {
                std::swap(at[i], at[j]);
                std::swap(order[i], order[j]);
            }
        }
    }

    QList<RefIndexRow> sorted;
    sorted.reserve(n);
    // Each row is moved out of the old list exactly once, because order is a permutation of
    // 0..n-1.
    for (const qsizetype from : order)
        sorted.append(std::move(rows[from]));
    rows = std::move(sorted);
}

RefContents buildRefContents(const QStringList& fileLines) {
    RefContents contents;
    for (const QString& raw : fileLines) {
        const QString line = trimText(raw);
        if (line.isEmpty() || isRefPageMargin(line))
            continue;
        contents.list.append(refListItem(line));
        if (auto row = refContentsEntry(line))
            contents.index.append(std::move(*row));
    }
    sortRefIndex(contents.index);
    return contents;
}

// Because number keeps the blanks after the section number, "3.2.1 " does not match a line that
// begins "3.2.10".
qsizetype refHeadingLine(const QStringList& list, const QString& number) {
    if (number.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString& item = list[i];
        if (item.startsWith(number) && !item.contains(u"..."_s))
            return i;
    }
    return -1;
}

QList<RefIndexRow> matchingRefRows(const QList<RefIndexRow>& rows, const QString& searchText) {
    // Only the search text is upper-cased; titles are compared as they stand.
    const QString wanted = trimText(upperAscii(searchText));
    if (wanted.isEmpty())
        return rows;
    QList<RefIndexRow> matching;
    for (const RefIndexRow& row : rows) {
        if (row.title.contains(wanted))
            matching.append(row);
    }
    return matching;
}
