/*
 * Builds the highlighter's keyword table. The vocabulary is lower-cased and sorted, and each word
 * is hashed into one slot. Each slot stores the word's kind plus the offset and length of its text
 * in a shared pool. kindOf lower-cases and hashes a scanned word the same way, then lets that
 * slot's handler compare the text. The two static sets differ in their hash constants and in
 * whether the newer device words are included.
 */
#include <core/basic/keywordset.h>

#include <core/basic/keywordlist.h>
#include <core/basic/vocabulary.h>

#include <QStringList>

#include <algorithm>

namespace {

// The vocabulary in lower case: the reserved words as tkKey, the device words as tkDalvo1, the
// newer device words only when asked for.
std::vector<BasicKeywordSet::Keyword> vocabularyKeywords(bool withNewerWords) {
    std::vector<BasicKeywordSet::Keyword> words;
    for (const QString& word : reservedList())
        words.push_back({word.toLower(), tkKey});
    for (const QString& word : keywordList()) {
        // newerKeywordList holds the same stored forms as the tail of keywordList, so an exact
        // contains test is enough to drop them.
        if (!withNewerWords && newerKeywordList().contains(word))
            continue;
        words.push_back({word.toLower(), tkDalvo1});
    }
    return words;
}

} // namespace

const BasicKeywordSet& BasicKeywordSet::workbench() {
    static const BasicKeywordSet set(vocabularyKeywords(true), {371, 596, 619});
    return set;
}

const BasicKeywordSet& BasicKeywordSet::viewer() {
    static const BasicKeywordSet set(vocabularyKeywords(false), {277, 656, 541});
    return set;
}

BasicKeywordSet::BasicKeywordSet(std::vector<Keyword> keywords, KeywordHashRule rule)
    : m_keywords(std::move(keywords))
    , m_rule(rule)
    , m_slots(rule.tableSize) {
    // Sorting happens before the slots are filled, so each slot index refers to the word's
    // alphabetical position.
    std::sort(m_keywords.begin(), m_keywords.end(),
              [](const Keyword& a, const Keyword& b) { return a.word < b.word; });
    for (int index = 0; index < int(m_keywords.size()); ++index) {
        const Keyword& keyword = m_keywords[size_t(index)];
        Q_ASSERT(keyword.word.size() <= kMaxKeywordLength);
        m_longest = std::max(m_longest, keyword.word.size());
        Slot& slot = m_slots[slotOf(keyword.word)];
        // When two words share a slot, the pair is recorded and the later word in alphabetical
        // order overwrites the slot.
        if (slot.index >= 0)
            m_shared.emplace_back(slot.index, index);
        slot.index = index;
        slot.start = quint16(m_pool.size());
        slot.length = quint8(keyword.word.size());
        slot.kind = keyword.kind;
        m_pool.append(reinterpret_cast<const char16_t*>(keyword.word.utf16()),
                      size_t(keyword.word.size()));
    }
}

quint32 BasicKeywordSet::slotOf(QStringView lowerWord) const {
    quint32 h = 0;
    for (QChar c : lowerWord)
        h = hashStep(h, c.unicode());
    // The hash wraps around in 32 bits across the whole word, and only then is it reduced to a
    // slot.
    return h % m_rule.tableSize;
}

TtkTokenKind BasicKeywordSet::kindOf(QStringView word) const {
    // A word longer than every keyword cannot match. Returning early also keeps the loop within
    // the fixed lower buffer, because the constructor asserts that each keyword fits.
    if (word.size() > m_longest)
        return tkIdentifier;
    char16_t lower[kMaxKeywordLength];
    quint32 h = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        lower[i] = lowerCodeUnit(word[i].unicode());
        h = hashStep(h, lower[i]);
    }
    return handle(h % m_rule.tableSize, lower, word.size());
}

QString BasicKeywordSet::GetKeyWords() const {
    QStringList upper;
    upper.reserve(size());
    // Words come out in the sorted lower-case order, so the joined text is alphabetical.
    for (const Keyword& keyword : m_keywords)
        upper << keyword.word.toUpper();
    return upper.join(u',');
}
