/*
 * Checks the manual viewer's search helpers. fullTextHits returns the indices of lines holding the
 * query, ignoring letter case but keeping its blanks. steppedHit moves between hits and wraps at
 * either end. copiedManualLines trims each line and joins them with CR.
 */
#include <core/manual/viewersearch.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ViewerSearch, FullTextHitsAndStepping) {
    QStringList manual;
    // Odd indices hold the print line, so 15 of the 30 lines match and the first hit is index 1.
    for (int i = 0; i < 30; ++i)
        manual << (i % 2 ? u"  print A"_s : u"  END"_s);
    const QList<int> hits = fullTextHits(manual, u"Print"_s);
    ASSERT_EQ(hits.size(), 15);
    EXPECT_EQ(hits.first(), 1);
    EXPECT_TRUE(fullTextHits(manual, u" PRINT A "_s).isEmpty()) << "blanks are kept";
    EXPECT_TRUE(fullTextHits(manual, QString()).isEmpty());

    EXPECT_EQ(steppedHit(0, 12, false), 11) << "before the first comes the last";
    EXPECT_EQ(steppedHit(11, 12, true), 0) << "after the last comes the first";
    EXPECT_EQ(steppedHit(3, 12, true), 4);
    // With no hits, stepping gives -1.
    EXPECT_EQ(steppedHit(0, 0, true), -1);
}

TEST(ViewerSearch, CopiedLinesAreTrimmedAndJoinedByCr) {
    // The trailing blank line leaves no CR at the end.
    EXPECT_EQ(copiedManualLines({u"3.1 PRINT 文"_s, u"  本文の行"_s, u"  "_s}),
              u"3.1 PRINT 文\r本文の行"_s);
    EXPECT_EQ(copiedManualLines({}), QString());
}
