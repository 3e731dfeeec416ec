#include <core/manual/viewersearch.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ViewerSearch, TitlesAreFoundByTheUpperCasedTrimmedKey) {
    struct Case {
        QString box;
        QString title;
        bool found;
    };
    const Case cases[] = {
        {u"print"_s, u"PRINT 文"_s, true},
        {u"  print  "_s, u"LPRINT 文"_s, true},
        {u"print"_s, u"print の使い方"_s, false}, // a title's lower-case letters never match
        {u"比較演算子"_s, u"比較演算子 (=, <>)"_s, true},
        {QString(), u"anything"_s, true},
        {u"GOTO"_s, u"GOSUB 文"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleMatches(c.title, titleSearchKey(c.box)), c.found)
            << c.box.toStdString() << " / " << c.title.toStdString();
}

TEST(ViewerSearch, HeadingsSkipTableOfContentsLines) {
    const QStringList manual = {
        u"3.1 PRINT 文 ........ 12"_s,
        u"目次の続き"_s,
        u"3.1 PRINT 文"_s,
        u"  本文"_s,
        u"3.10 RUN 文"_s,
    };
    EXPECT_EQ(headingLineOf(manual, u"3.1"_s), 2) << "the first without \"...\"";
    EXPECT_EQ(headingLineOf(manual, u"3.10"_s), 4);
    EXPECT_EQ(headingLineOf(manual, u"9.9"_s), -1);
    EXPECT_EQ(headingLineOf(manual, QString()), -1);
}

TEST(ViewerSearch, FullTextHitsAndStepping) {
    QStringList manual;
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
    EXPECT_EQ(steppedHit(0, 0, true), -1);
}

TEST(ViewerSearch, CopiedLinesAreTrimmedAndJoinedByCr) {
    EXPECT_EQ(copiedManualLines({u"3.1 PRINT 文"_s, u"  本文の行"_s, u"  "_s}),
              u"3.1 PRINT 文\r本文の行"_s);
    EXPECT_EQ(copiedManualLines({}), QString());
}
