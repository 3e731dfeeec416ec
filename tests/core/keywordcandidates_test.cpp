/*
 * Tests keywordCandidates, which builds the keyword popup's list from the word at the caret. The
 * entries are the keywords that hold the word, whatever its letter case. The selection goes on the
 * first entry that begins with the word, and scrollToSelected says whether to move there. When no
 * entry begins with it, the first entry is selected without scrolling. An empty or numeric word
 * gives the whole list, reservedList plus keywordList, selecting "Abs". The list is sorted by a
 * case-insensitive QCollator for the given locale.
 */
#include <core/basic/keywordcandidates.h>
#include <core/basic/keywordlist.h>
#include <core/basic/vocabulary.h>
#include <core/basic/wordatcaret.h>

#include <gtest/gtest.h>

#include <QCollator>

using namespace Qt::Literals::StringLiterals;

TEST(KeywordCandidates, TheWordAtTheCaretPicksAndSelects) {
    struct Case {
        QString line;
        qsizetype caret;
        // An empty list here means the whole list is expected; it is checked by size and first
        // entry, not spelled out.
        QStringList entries; // empty: every entry
        QString selected;
        bool scroll;
    };
    const QStringList prints{u"Lprint"_s, u"Print"_s, u"Uprint"_s};
    const Case cases[] = {
        {u"PRI X"_s, 3, prints, u"Print"_s, true},
        {u"PRINT"_s, 2, prints, u"Print"_s, true},  // the whole word around the caret
        {u"pri"_s, 3, prints, u"Print"_s, true},    // letter case of the word does not matter
        {u"RINT"_s, 4, prints, u"Lprint"_s, false}, // none begins with it: the first, no scroll
        {u"els"_s, 3, {u"Else"_s, u"ElseIf"_s}, u"Else"_s, true},
        {u"END"_s, 3, {u"End"_s, u"EndIf"_s, u"Send"_s}, u"End"_s, true},
        {u"BUP2"_s, 4, {u"Bup1"_s, u"Bup2"_s}, u"Bup1"_s, true},
        {u"int"_s,
         3,
         {u"Int16"_s, u"Int24"_s, u"Int8"_s, u"Lprint"_s, u"Print"_s, u"Uprint"_s},
         u"Int16"_s,
         true},
        {QString(), 0, {}, u"Abs"_s, true},         // an empty line
        {u"10 GOTO 100"_s, 11, {}, u"Abs"_s, true}, // a number is no word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString() + " @" + std::to_string(c.caret));
        // wordAtCaret takes the whole word around the caret, so a caret inside "PRINT" still gives
        // "PRINT".
        const KeywordCandidates found = keywordCandidates(wordAtCaret(c.line, c.caret).text);
        if (c.entries.isEmpty()) {
            // 135 is the size of the whole list, the same count the locale test below checks
            // against reservedList() + keywordList().
            EXPECT_EQ(found.entries.size(), 135);
            EXPECT_EQ(found.entries.value(0), u"Abs"_s);
        } else {
            EXPECT_EQ(found.entries, c.entries);
        }
        EXPECT_EQ(found.entries.value(found.selected), c.selected);
        EXPECT_EQ(found.scrollToSelected, c.scroll);
    }
}

TEST(KeywordCandidates, ADoubleClickedNumberIsNoWord) {
    for (const QString& word : {u"100"_s, u"$FF"_s, u"9abc"_s}) {
        const KeywordCandidates found = keywordCandidates(word);
        EXPECT_EQ(found.entries.size(), 135) << word.toStdString();
        EXPECT_EQ(found.entries.value(found.selected), u"Abs"_s) << word.toStdString();
    }
}

TEST(KeywordCandidates, AWordNoEntryContainsGivesNone) {
    // Full-width letters and a word broken by a space match nothing: the list is empty, selected
    // is -1 and there is no scroll.
    for (const QString& word : {u"XYZ"_s, u"PRINTX"_s, u"ｐｒｉ"_s, u"PR INT"_s}) {
        const KeywordCandidates found = keywordCandidates(word);
        EXPECT_TRUE(found.entries.isEmpty()) << word.toStdString();
        EXPECT_EQ(found.selected, -1) << word.toStdString();
        EXPECT_FALSE(found.scrollToSelected) << word.toStdString();
    }
}

// In each of the four locales, the whole list must hold every reserved word and keyword exactly as
// many times as the two lists together.
TEST(KeywordCandidates, EveryEntryInTheListsOrderWhateverTheLocale) {
    const QStringList all = reservedList() + keywordList();
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English),
                                  QLocale(QLocale::Japanese), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const QStringList entries = keywordCandidates(QString(), locale).entries;
        ASSERT_EQ(entries.size(), all.size());
        for (const QString& entry : all)
            EXPECT_TRUE(entries.contains(entry)) << entry.toStdString();

        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Each pair of neighbours must compare not greater under the same locale's
        // case-insensitive collator.
        for (qsizetype i = 1; i < entries.size(); ++i)
            EXPECT_LE(collator.compare(entries[i - 1], entries[i]), 0) << entries[i].toStdString();

        QStringList ints;
        for (const QString& entry : entries) {
            if (entry.startsWith(u"Int"_s))
                ints << entry;
        }
        // The collator compares digits one character at a time, so Int8 comes after Int24 in every
        // locale tried.
        EXPECT_EQ(ints, (QStringList{u"Int16"_s, u"Int24"_s, u"Int8"_s}));
    }
}

// sortKeywordCandidates sorts in place; case is ignored, so END falls between ElseIf and stat, and
// stat comes before Step.
TEST(KeywordCandidates, SortingIgnoresLetterCase) {
    QStringList entries{u"Stop"_s, u"stat"_s, u"ElseIf"_s, u"Else"_s, u"END"_s, u"Step"_s};
    sortKeywordCandidates(entries, QLocale(QLocale::English));
    EXPECT_EQ(entries,
              (QStringList{u"Else"_s, u"ElseIf"_s, u"END"_s, u"stat"_s, u"Step"_s, u"Stop"_s}));
}
