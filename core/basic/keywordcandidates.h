#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The keyword candidates offered for the word at the caret, as the candidates list shows them.
struct KeywordCandidates {
    // The reserved words and device words containing the word, in the list's sorted order.
    QStringList entries;
    // The entry selected when the list opens; -1 only when there are no entries.
    qsizetype selected = -1;
    // Whether the selected entry begins with the word, so the list scrolls it to the top.
    bool scrollToSelected = false;
};

// Sorts entries as the candidates list does: letter case ignored, in the locale's text order,
// digits taken as characters ("Int16", "Int24", "Int8").
void sortKeywordCandidates(QStringList& entries, const QLocale& locale = QLocale());

// The entries of reservedList and keywordList whose upper-cased text contains word upper-cased
// (every entry when it is empty), sorted, with the first one beginning with the word selected
// (else the first one). The word is taken as lookupKeyword takes it: "BUP2" asks for "BUP", a
// number for everything.
KeywordCandidates keywordCandidates(const QString& word, const QLocale& locale = QLocale());
