/*
 * Checks updatedFileList, which returns the next recent-files list from the current list, a path
 * and a RecentChange. The expected lists set its rules. PutFirst moves a listed path to the front,
 * or adds a new one there, in the new spelling. Remove drops the path whatever its letter case,
 * and a missing path leaves the list as it was. The result holds at most ten paths.
 */
#include <core/files/recentfiles.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Paths numbered from through to inclusive, each differing only by its number, so paths(1, 5)
// gives five, p1 to p5.
QStringList paths(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << u"/home/u/p%1.bas"_s.arg(n);
    return list;
}

} // namespace

TEST(RecentFiles, ListAfterAChange) {
    const QStringList five = paths(1, 5);
    struct Case {
        const char* name;
        QStringList fileList;
        QString fname;
        RecentChange change;
        QStringList result;
    };
    // In the last case the path put first is already first in a twelve-path list, and the result
    // is still p1 to p10: the cut to ten happens even when nothing moves.
    const Case cases[] = {
        {"first file", {}, u"/a.bas"_s, RecentChange::PutFirst, {u"/a.bas"_s}},
        {"reopening the fourth moves it to the top",
         five,
         five[3],
         RecentChange::PutFirst,
         {five[3], five[0], five[1], five[2], five[4]}},
        {"the same path in other letter case, spelled as just opened",
         {u"/home/u/a.bas"_s, u"/data/progs/x.bas"_s},
         u"/Data/Progs/X.BAS"_s,
         RecentChange::PutFirst,
         {u"/Data/Progs/X.BAS"_s, u"/home/u/a.bas"_s}},
        {"full-width letters are other files",
         {u"/p/A.bas"_s},
         u"/p/Ａ.bas"_s,
         RecentChange::PutFirst,
         {u"/p/Ａ.bas"_s, u"/p/A.bas"_s}},
        {"a new file on a full list pushes out the oldest", paths(1, 10), u"/new.bas"_s,
         RecentChange::PutFirst, QStringList{u"/new.bas"_s} + paths(1, 9)},
        {"a vanished file leaves",
         five,
         five[2].toUpper(),
         RecentChange::Remove,
         {five[0], five[1], five[3], five[4]}},
        {"removing what is not listed", five, u"/x.bas"_s, RecentChange::Remove, five},
        {"removing from an empty list", {}, u"/x.bas"_s, RecentChange::Remove, {}},
        {"a longer list read from settings is cut", paths(1, 12), five[0], RecentChange::PutFirst,
         paths(1, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(updatedFileList(c.fileList, c.fname, c.change), c.result) << c.name;
}

TEST(RecentFiles, ElevenFilesOpenedInTurnLeaveTheLastTenNewestFirst) {
    QStringList fileList;
    for (const QString& path : paths(1, 11))
        fileList = updatedFileList(fileList, path, RecentChange::PutFirst);
    // Opening p1 to p11 in turn pushes p1 out at the eleventh open, leaving p11 down to p2, which
    // is paths(2, 11) reversed.
    QStringList newestFirst = paths(2, 11);
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(fileList, newestFirst);
}
