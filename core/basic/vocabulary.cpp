/*
 * Builds, on first use, one table from each device and reserved word in upper case to its kind,
 * together with the longest word's length. basicWordKind and longestBasicKeyword both read this
 * table. Reserved words are inserted after device words, and QHash::insert replaces an existing
 * entry, so a word in both lists ends up as Reserved.
 */
#include <core/basic/vocabulary.h>

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Vocabulary {
    QHash<QString, BasicWordKind> kinds; // keyed by the word in upper case
    qsizetype longest = 0;
};

// ASCII only: the module knows no other letters, and no locale may turn "i" into anything else.
QString asciiUpper(QStringView word) {
    QString upper = word.toString();
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

const Vocabulary& vocabulary() {
    // A function-local static is initialised once, even when several threads call it first.
    static const Vocabulary words = [] {
        Vocabulary v;
        const auto add = [&v](const QStringList& list, BasicWordKind kind) {
            for (const QString& word : list) {
                v.kinds.insert(asciiUpper(word), kind);
                // Upper-casing ASCII keeps the length, so the word as written gives the same
                // count.
                v.longest = qMax(v.longest, word.size());
            }
        };
        add(keywordList(), BasicWordKind::Device);
        add(reservedList(), BasicWordKind::Reserved);
        return v;
    }();
    return words;
}

} // namespace

const QStringList& reservedList() {
    static const QStringList list{
        u"If"_s,   u"Then"_s,  u"Else"_s,   u"ElseIf"_s, u"EndIf"_s, u"Do"_s,
        u"Loop"_s, u"While"_s, u"For"_s,    u"To"_s,     u"Step"_s,  u"Next"_s,
        u"End"_s,  u"Gosub"_s, u"Return"_s, u"Goto"_s,   u"Exit"_s,  u"Continue"_s,
    };
    return list;
}

BasicWordKind basicWordKind(QStringView word) {
    const Vocabulary& v = vocabulary();
    // An empty word, or one longer than any known word, is answered without upper-casing or a hash
    // look-up.
    if (word.isEmpty() || word.size() > v.longest)
        return BasicWordKind::None;
    return v.kinds.value(asciiUpper(word), BasicWordKind::None);
}

qsizetype longestBasicKeyword() {
    return vocabulary().longest;
}
