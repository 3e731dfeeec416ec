#include <core/basic/keywordlist.h>
#include <core/basic/scanner.h>
#include <core/basic/vocabulary.h>

#include <gtest/gtest.h>

#include <QHash>

#include <random>
#include <set>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TokenRun> scan(const BasicScanner& scanner, QStringView line,
                           TRangeState before = rsUnKnown, TRangeState* after = nullptr) {
    std::vector<TokenRun> runs;
    const TRangeState range = scanner.scanLine(line, before, runs);
    if (after)
        *after = range;
    return runs;
}

// The highlighter's rules, transcribed one by one and kept slow on
// purpose: the whole line lower-cased first, a terminator behind it, Next until the position is
// one past the line's length. A word is looked up in a word list of its own, made from the
// vocabulary, never through the keyword set's hash and slot table, so a fault there shows as a
// difference. The scanner must give the same runs for every line.
class ReferenceHighlighter {
public:
    // The workbench's words, or the viewer's, which lack the newer device words.
    explicit ReferenceHighlighter(bool newerWords) {
        for (const QString& word : keywordList()) {
            if (newerWords || !newerKeywordList().contains(word))
                m_words.insert(word.toLower(), tkDalvo1);
        }
        for (const QString& word : reservedList())
            m_words.insert(word.toLower(), tkKey);
    }

    std::vector<TokenRun> runs(QStringView line, TRangeState before, TRangeState* after) {
        m_line.clear();
        for (QChar c : line)
            m_line += QChar(QChar::toLower(c.unicode())); // per code unit: the same length
        m_len = m_line.size();
        m_line += QChar(0);
        m_run = 0;
        m_range = before;
        std::vector<TokenRun> out;
        while (m_run != m_len + 1) { // GetEol
            const qsizetype start = m_run;
            const TtkTokenKind kind = next();
            // The terminator's token has length 1 to the platform; the engine reports 0.
            out.push_back({start, std::min(m_run, m_len) - start, kind});
        }
        *after = m_range;
        return out;
    }

private:
    bool isLineEnd(qsizetype run) const {
        return run >= m_len || m_line[run] == QChar(10) || m_line[run] == QChar(13);
    }

    TtkTokenKind next() {
        const char16_t c = m_line[m_run].unicode();
        if (c == 0) {
            ++m_run;
            return tkNull;
        }
        if (c == 10) {
            ++m_run;
            return tkSpace;
        }
        if (c == 13) {
            ++m_run;
            if (m_line[m_run] == QChar(10))
                ++m_run;
            return tkSpace;
        }
        if (c <= 32) {
            ++m_run;
            while (m_line[m_run].unicode() <= 32 && !isLineEnd(m_run))
                ++m_run;
            return tkSpace;
        }
        if (c == u'"') {
            ++m_run;
            m_range = rsString;
            do {
                if (m_line[m_run] == u'"') {
                    ++m_run;
                    m_range = rsUnKnown;
                    break;
                }
                if (!isLineEnd(m_run))
                    ++m_run;
            } while (!isLineEnd(m_run));
            return tkString;
        }
        if (c == u'\'') {
            m_range = rsDalvo1BasicComment;
            do
                ++m_run;
            while (!isLineEnd(m_run));
            return tkComment;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_') {
            const qsizetype start = m_run;
            while (BasicScanner::IsIdentChar(m_line[m_run]))
                ++m_run;
            return m_words.value(m_line.mid(start, m_run - start), tkIdentifier);
        }
        ++m_run;
        return tkUnknown;
    }

    QHash<QString, TtkTokenKind> m_words;
    QString m_line;
    qsizetype m_len = 0;
    qsizetype m_run = 0;
    TRangeState m_range = rsUnKnown;
};

QStringList lowerWords(const QStringList& words) {
    QStringList lower;
    for (const QString& word : words)
        lower << word.toLower();
    return lower;
}

} // namespace

TEST(BasicKeywordSet, WorkbenchHoldsTheWholeVocabularyInAlphabeticalOrder) {
    const BasicKeywordSet& set = BasicKeywordSet::workbench();
    ASSERT_EQ(set.size(), 135);
    QStringList words;
    int reserved = 0;
    for (const BasicKeywordSet::Keyword& keyword : set.keywords()) {
        words << keyword.word;
        const bool isReserved = lowerWords(reservedList()).contains(keyword.word);
        EXPECT_EQ(keyword.kind, isReserved ? tkKey : tkDalvo1) << keyword.word.toStdString();
        reserved += isReserved;
    }
    EXPECT_EQ(reserved, 18);
    QStringList sorted = lowerWords(reservedList()) + lowerWords(keywordList());
    sorted.sort();
    EXPECT_EQ(words, sorted);
}

TEST(BasicKeywordSet, ViewerLacksTheEightNewerDeviceWords) {
    const BasicKeywordSet& set = BasicKeywordSet::viewer();
    ASSERT_EQ(set.size(), 127);
    EXPECT_EQ(newerKeywordList(), QStringList({u"Milisec"_s, u"Int24"_s, u"Lchr"_s, u"Mchr"_s,
                                               u"Txdm"_s, u"Rxdm"_s, u"Bcc"_s, u"Sum"_s}));
    EXPECT_EQ(keywordList().mid(keywordList().size() - 8), newerKeywordList());
    QStringList expected;
    for (const BasicKeywordSet::Keyword& keyword : BasicKeywordSet::workbench().keywords()) {
        if (!lowerWords(newerKeywordList()).contains(keyword.word))
            expected << keyword.word;
    }
    QStringList words;
    for (const BasicKeywordSet::Keyword& keyword : set.keywords())
        words << keyword.word;
    EXPECT_EQ(words, expected);
    for (const QString& word : newerKeywordList()) {
        EXPECT_EQ(set.kindOf(word), tkIdentifier) << word.toStdString();
        EXPECT_EQ(BasicKeywordSet::workbench().kindOf(word), tkDalvo1) << word.toStdString();
    }
}

// No two keywords of either set share a slot, and the slot table names each keyword at its slot
// and nothing else.
TEST(BasicKeywordSet, EveryKeywordHasASlotOfItsOwn) {
    for (const BasicKeywordSet* set : {&BasicKeywordSet::workbench(), &BasicKeywordSet::viewer()}) {
        EXPECT_TRUE(set->sharedSlots().empty());
        std::set<quint32> slotsTaken;
        for (int i = 0; i < int(set->size()); ++i) {
            const QString& word = set->keywords()[size_t(i)].word;
            const quint32 slot = set->slotOf(word);
            EXPECT_LT(slot, set->hashRule().tableSize);
            EXPECT_TRUE(slotsTaken.insert(slot).second) << word.toStdString() << " shares a slot";
            EXPECT_EQ(set->slotEntry(slot), i) << word.toStdString();
        }
        int filled = 0;
        for (quint32 slot = 0; slot < set->hashRule().tableSize; ++slot)
            filled += set->slotEntry(slot) >= 0;
        EXPECT_EQ(filled, set->size());
    }
}

TEST(BasicKeywordSet, AKeywordSharingASlotIsReported) {
    // "ab" and "ba" hash alike when a character counts the same wherever it stands (M = 1).
    const BasicKeywordSet set({{u"ba"_s, tkKey}, {u"ab"_s, tkDalvo1}}, {1, 1, 7});
    ASSERT_EQ(set.sharedSlots().size(), 1u);
    EXPECT_EQ(set.sharedSlots().front(), std::make_pair(0, 1));
    EXPECT_EQ(set.kindOf(u"BA"), tkKey); // the later word in the list keeps the slot
    EXPECT_EQ(set.kindOf(u"ab"), tkIdentifier);
}

TEST(BasicKeywordSet, KindOfAWordInAnyLetterCase) {
    const BasicKeywordSet& set = BasicKeywordSet::workbench();
    EXPECT_EQ(set.kindOf(u"GOTO"), tkKey);
    EXPECT_EQ(set.kindOf(u"ElseIf"), tkKey);
    EXPECT_EQ(set.kindOf(u"xtal32K"), tkDalvo1);
    EXPECT_EQ(set.kindOf(u"GOTO10"), tkIdentifier);
    EXPECT_EQ(set.kindOf(u"RANDOMIZER"), tkIdentifier);
    EXPECT_EQ(set.kindOf(u""), tkIdentifier);
    for (const BasicKeywordSet::Keyword& keyword : set.keywords())
        EXPECT_EQ(set.kindOf(keyword.word.toUpper()), keyword.kind) << keyword.word.toStdString();
}

TEST(BasicScanner, KeyWordsUpperCaseInListOrder) {
    const QString workbench = BasicScanner(BasicKeywordSet::workbench()).GetKeyWords();
    EXPECT_TRUE(workbench.startsWith(u"ABS,ADC,AESKEY,"_s));
    EXPECT_TRUE(workbench.endsWith(u",WHILE,XTAL32K"_s));
    EXPECT_EQ(workbench.split(u',').size(), 135);
    EXPECT_FALSE(workbench.contains(u' '));
    const QString viewer = BasicScanner(BasicKeywordSet::viewer()).GetKeyWords();
    EXPECT_TRUE(viewer.startsWith(u"ABS,ADC,AESKEY,"_s));
    EXPECT_TRUE(viewer.endsWith(u",WHILE,XTAL32K"_s));
    EXPECT_EQ(viewer.split(u',').size(), 127);
    EXPECT_FALSE(viewer.contains(u",BCC,"_s));
}

TEST(BasicScanner, IdentCharsAreAsciiLettersDigitsAndUnderscore) {
    for (char16_t c = 0; c < 128; ++c) {
        const bool expected = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
                              (c >= u'a' && c <= u'z') || c == u'_';
        EXPECT_EQ(BasicScanner::IsIdentChar(QChar(c)), expected) << int(c);
    }
    for (char16_t c : {u'\u00E9', u'\u0130', u'\u212A', u'\uFF21', u'\uFF10', u'\u3042', u'\u00B2'})
        EXPECT_FALSE(BasicScanner::IsIdentChar(QChar(c))) << int(c);
}

// The scanner reads the line itself where the rules look for blanks, quotes, apostrophes, CR and
// LF: that is the lower-cased line only while lower-casing takes nothing above 127 to one of them.
// The only code unit it takes into ASCII at all is the Kelvin sign, which becomes the letter k; the
// capital I with a dot stays as it is (its lower case is two code units long).
TEST(BasicScanner, LowerCasingTakesOnlyTheKelvinSignIntoAscii) {
    std::vector<char16_t> intoAscii;
    for (char32_t c = 128; c <= 0xFFFF; ++c) {
        const char16_t lower = lowerCodeUnit(char16_t(c));
        if (lower < 128) {
            intoAscii.push_back(char16_t(c));
            EXPECT_TRUE(lower >= u'a' && lower <= u'z') << int(c);
        }
    }
    EXPECT_EQ(intoAscii, (std::vector<char16_t>{u'\u212A'}));
    EXPECT_EQ(lowerCodeUnit(u'\u212A'), u'k');
    EXPECT_EQ(lowerCodeUnit(u'\u0130'), u'\u0130');
    EXPECT_EQ(lowerCodeUnit(u'\u00C9'), u'\u00E9');
    EXPECT_EQ(lowerCodeUnit(u'\uFF30'), u'\uFF50');               // full-width P
    EXPECT_EQ(lowerCodeUnit(char16_t(0xD83D)), char16_t(0xD83D)); // a surrogate stays
}

TEST(BasicScanner, EmptyLineIsOneNullRun) {
    const BasicScanner scanner;
    TRangeState after = rsUnKnown;
    EXPECT_EQ(scan(scanner, u"", rsString, &after), (std::vector<TokenRun>{{0, 0, tkNull}}));
    EXPECT_EQ(after, rsString);
}

TEST(BasicScanner, NulInsideALine) {
    const BasicScanner scanner;
    // A NUL where a token starts is a tkNull token of its own; a run of blanks takes it along.
    EXPECT_EQ(scan(scanner, u"A\0B"_s),
              (std::vector<TokenRun>{
                  {0, 1, tkIdentifier}, {1, 1, tkNull}, {2, 1, tkIdentifier}, {3, 0, tkNull}}));
    EXPECT_EQ(scan(scanner, u" \0X"_s),
              (std::vector<TokenRun>{{0, 2, tkSpace}, {2, 1, tkIdentifier}, {3, 0, tkNull}}));
    EXPECT_EQ(scan(scanner, u"\"A\0B\""_s),
              (std::vector<TokenRun>{{0, 5, tkString}, {5, 0, tkNull}}));
}

TEST(BasicScanner, LineBreaksInsideALine) {
    const BasicScanner scanner;
    EXPECT_EQ(scan(scanner, u"A\r\nB"),
              (std::vector<TokenRun>{
                  {0, 1, tkIdentifier}, {1, 2, tkSpace}, {3, 1, tkIdentifier}, {4, 0, tkNull}}));
    EXPECT_EQ(
        scan(scanner, u"\n\r \r"),
        (std::vector<TokenRun>{
            {0, 1, tkSpace}, {1, 1, tkSpace}, {2, 1, tkSpace}, {3, 1, tkSpace}, {4, 0, tkNull}}));
    TRangeState after = rsUnKnown;
    EXPECT_EQ(scan(scanner, u"'A\nB", rsUnKnown, &after),
              (std::vector<TokenRun>{
                  {0, 2, tkComment}, {2, 1, tkSpace}, {3, 1, tkIdentifier}, {4, 0, tkNull}}));
    EXPECT_EQ(after, rsDalvo1BasicComment);
}

TEST(BasicScanner, RangeIsWhatTheLineLeaves) {
    const BasicScanner scanner;
    const struct {
        QString line;
        TRangeState before;
        TRangeState after;
    } cases[] = {
        {u"PRINT X"_s, rsUnKnown, rsUnKnown},
        {u"PRINT X"_s, rsString, rsString}, // nothing in the line changes it
        {u"PRINT X"_s, rsDalvo1BasicComment, rsDalvo1BasicComment},
        {u"\"A\""_s, rsDalvo1BasicComment, rsUnKnown},
        {u"\"A"_s, rsUnKnown, rsString},
        {u"\""_s, rsUnKnown, rsString},
        {u"' \"A"_s, rsUnKnown, rsDalvo1BasicComment},
        {u"\"A\" ' B"_s, rsString, rsDalvo1BasicComment},
        {u"' A\r\"B\""_s, rsUnKnown, rsUnKnown},
    };
    for (const auto& c : cases) {
        TRangeState after = rsUnKnown;
        scan(scanner, c.line, c.before, &after);
        EXPECT_EQ(after, c.after) << c.line.toStdString() << " after " << int(c.before);
    }
}

TEST(BasicScanner, TokensDoNotDependOnTheRangeBefore) {
    const BasicScanner scanner;
    const QString line = u"\"CLOSED?\" PRINT 'x"_s;
    const auto fresh = scan(scanner, line, rsUnKnown);
    EXPECT_EQ(scan(scanner, line, rsString), fresh);
    EXPECT_EQ(scan(scanner, line, rsDalvo1BasicComment), fresh);
    EXPECT_EQ(fresh.front(), (TokenRun{0, 9, tkString}));
}

// The runs of a line scanned into a vector that held another line's are that line's alone.
TEST(BasicScanner, ALineScannedIntoUsedRunsReplacesThem) {
    const BasicScanner scanner;
    std::vector<TokenRun> runs;
    scanner.scanLine(u"10 PRINT \"A\" : GOTO 10", rsUnKnown, runs);
    scanner.scanLine(u"20 IF A THEN B", rsUnKnown, runs);
    EXPECT_EQ(runs, scan(scanner, u"20 IF A THEN B"));
}

// Every line, also of random characters, gives what the rules give taken one by one.
TEST(BasicScanner, AgreesWithTheRulesOnRandomLines) {
    const QString alphabet = u"\0\t\n\r  \x1f\x7f\"\"'ifthengotoxtal32kbcSUMPRINTi2cd_09@$:;"
                             "\u00e9\u0130\u212a\u3000\u6e29\U0001F600"_s;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    const TRangeState ranges[] = {rsUnKnown, rsDalvo1BasicComment, rsString};
    for (const bool workbench : {true, false}) {
        const BasicScanner scanner(workbench ? BasicKeywordSet::workbench()
                                             : BasicKeywordSet::viewer());
        ReferenceHighlighter reference(workbench);
        std::vector<TokenRun> runs;
        for (int i = 0; i < 20000; ++i) {
            QString line;
            for (int n = length(random); n > 0; --n)
                line += alphabet[pick(random)];
            const TRangeState before = ranges[i % 3];
            TRangeState expectedAfter = rsUnKnown;
            const auto expected = reference.runs(line, before, &expectedAfter);
            const TRangeState after = scanner.scanLine(line, before, runs);
            ASSERT_EQ(runs, expected) << "line " << i << ": " << line.toStdString();
            ASSERT_EQ(after, expectedAfter) << "line " << i << ": " << line.toStdString();
        }
    }
}

// Every keyword of both sets, alone and in any letter case, is one token of its kind.
TEST(BasicScanner, EveryKeywordAloneIsOneTokenOfItsKind) {
    for (const BasicKeywordSet* set : {&BasicKeywordSet::workbench(), &BasicKeywordSet::viewer()}) {
        const BasicScanner scanner(*set);
        for (const BasicKeywordSet::Keyword& keyword : set->keywords()) {
            for (const QString& spelling : {keyword.word, keyword.word.toUpper()}) {
                const auto runs = scan(scanner, spelling);
                ASSERT_EQ(runs.size(), 2u) << spelling.toStdString();
                EXPECT_EQ(runs[0], (TokenRun{0, spelling.size(), keyword.kind}))
                    << spelling.toStdString();
            }
        }
    }
}
