/*
 * Builds the keyword candidates list for the word at the caret. It collects every reserved word
 * and device word whose upper-cased text contains the looked-up word, then sorts them in the
 * locale's order with letter case ignored. The selection is the first sorted entry that begins
 * with the word.
 */
#include <core/basic/keywordcandidates.h>

#include <core/basic/keywordlist.h>
#include <core/basic/vocabulary.h>
#include <core/basic/wordatcaret.h>
#include <core/text/textrules.h>

#include <QCollator>

#include <algorithm>

void sortKeywordCandidates(QStringList& entries, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric ordering would put Int8 before Int16, which the list has never done.
    collator.setNumericMode(false);
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
}

KeywordCandidates keywordCandidates(const QString& word, const QLocale& locale) {
    const QString wanted = upperAscii(lookupKeyword(word));
    KeywordCandidates result;
    // Reserved words are gathered before device words, and the stable sort keeps that order
    // between entries the collator ranks as equal.
    for (const QStringList* list : {&reservedList(), &keywordList()}) {
        for (const QString& entry : *list) {
            if (upperAscii(entry).contains(wanted))
                result.entries.append(entry);
        }
    }
    // With no matches, the result keeps selected at -1 and scrollToSelected false.
    if (result.entries.isEmpty())
        return result;
    sortKeywordCandidates(result.entries, locale);
    const auto begins =
        std::find_if(result.entries.cbegin(), result.entries.cend(),
                     [&](const QString& e) { return upperAscii(e).startsWith(wanted); });
    result.scrollToSelected = begins != result.entries.cend();
    // When no entry begins with the word, the first entry is selected and the list does not
    // scroll.
    result.selected = result.scrollToSelected ? begins - result.entries.cbegin() : 0;
    return result;
}
