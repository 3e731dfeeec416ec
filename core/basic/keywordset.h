#pragma once

#include <core/basic/basictoken.h>

#include <QChar>
#include <QString>
#include <QStringView>

#include <string>
#include <utility>
#include <vector>

// The highlighter's keywords: a lower-case keyword list in alphabetical order and a
// hash table with one slot per hash value, built from the one vocabulary of core/basic/. The
// workbench (Vessik) knows all 135 words; the manual viewer (Vessik2) knows 127, without the
// newer device words, and hashes with other constants.

// h = h * multiplier + code * factor for each character, in unsigned 32-bit arithmetic with
// wrap-around, then h mod tableSize.
struct KeywordHashRule {
    quint32 multiplier;
    quint32 factor;
    quint32 tableSize;
};

// The per-code-unit lower-casing the highlighter scans with: the same length as the line, ASCII
// by table and every other code unit by QChar::toLower, a one-to-one mapping (the Kelvin sign
// U+212A becomes the ASCII letter k; U+0130, whose lower case is two code units, and surrogates
// stay as they are).
constexpr char16_t lowerCodeUnit(char16_t c) {
    if (c < 128)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    return char16_t(QChar::toLower(char32_t(c)));
}

class BasicKeywordSet {
public:
    struct Keyword {
        QString word;      // lower case
        TtkTokenKind kind; // tkKey or tkDalvo1
    };

    // The longest keyword a set may hold, so a scanner can keep a word in a fixed buffer.
    static constexpr qsizetype kMaxKeywordLength = 32;

    // The workbench's 135 words: M = 371, C = 596, S = 619.
    static const BasicKeywordSet& workbench();
    // The manual viewer's 127 words: M = 277, C = 656, S = 541.
    static const BasicKeywordSet& viewer();

    // Any list of lower-case ASCII words, each at most kMaxKeywordLength long; they are put in
    // alphabetical order. Where two words share a slot the later one keeps it (sharedSlots()).
    BasicKeywordSet(std::vector<Keyword> keywords, KeywordHashRule rule);

    const std::vector<Keyword>& keywords() const { return m_keywords; }
    qsizetype size() const { return qsizetype(m_keywords.size()); }
    KeywordHashRule hashRule() const { return m_rule; }
    qsizetype longest() const { return m_longest; }

    // One step of the hash, with code the lower-cased UTF-16 code of the character.
    quint32 hashStep(quint32 h, char16_t code) const {
        return h * m_rule.multiplier + quint32(code) * m_rule.factor;
    }
    // The slot of a word already in lower case.
    quint32 slotOf(QStringView lowerWord) const;

    // The slot table: the index of the keyword whose slot this is, or -1.
    int slotEntry(quint32 slot) const { return m_slots[slot].index; }
    // Pairs of keyword indexes whose words fall in the same slot; empty for both sets.
    const std::vector<std::pair<int, int>>& sharedSlots() const { return m_shared; }

    // The handler of a slot, called with the lower-cased word: the slot keyword's kind when the
    // word is that keyword, tkIdentifier otherwise and for a slot that holds no keyword.
    TtkTokenKind handle(quint32 slot, const char16_t* lowerWord, qsizetype length) const {
        const Slot& s = m_slots[slot];
        if (s.length != length)
            return tkIdentifier;
        const char16_t* word = m_pool.data() + s.start;
        for (qsizetype i = 0; i < length; ++i) {
            if (word[i] != lowerWord[i])
                return tkIdentifier;
        }
        return s.kind;
    }

    // What a whole word is in any letter case: tkKey, tkDalvo1 or tkIdentifier.
    TtkTokenKind kindOf(QStringView word) const;

    // The whole list in upper case, comma-joined without blanks, in the list's order.
    QString GetKeyWords() const;

private:
    // A slot of the handler table: the parameters of its handler. A slot without a keyword has
    // length 0, which no word has, and kind tkIdentifier.
    struct Slot {
        int index = -1;
        quint16 start = 0; // of the keyword in m_pool
        quint8 length = 0;
        TtkTokenKind kind = tkIdentifier;
    };

    std::vector<Keyword> m_keywords;
    KeywordHashRule m_rule;
    qsizetype m_longest = 0;
    std::u16string m_pool; // the keywords one after the other
    std::vector<Slot> m_slots;
    std::vector<std::pair<int, int>> m_shared;
};
