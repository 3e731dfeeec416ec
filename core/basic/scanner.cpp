#include <core/basic/scanner.h>

#include <array>

namespace {

// What a (lower-cased) ASCII character starts, by the scanner's dispatch table.
enum class Start : quint8 { Null, Blank, Lf, Cr, Quote, Apostrophe, Word, Other };

// For each ASCII character: what it starts, and as part of a word its lower-case form (0 when it
// is no identifier character).
struct AsciiClass {
    std::array<Start, 128> start{};
    std::array<char16_t, 128> wordChar{};
};

constexpr AsciiClass makeAsciiClass() {
    AsciiClass t;
    for (char16_t c = 0; c < 128; ++c) {
        Start s = Start::Other;
        if (c == 0)
            s = Start::Null;
        else if (c == 10)
            s = Start::Lf;
        else if (c == 13)
            s = Start::Cr;
        else if (c <= 32)
            s = Start::Blank;
        else if (c == u'"')
            s = Start::Quote;
        else if (c == u'\'')
            s = Start::Apostrophe;
        else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')
            s = Start::Word;
        t.start[c] = s;
        if (BasicScanner::IsIdentChar(QChar(c)))
            t.wordChar[c] = lowerCodeUnit(c);
    }
    return t;
}

constexpr AsciiClass kAscii = makeAsciiClass();

// A code unit as part of a word: its lower-case form, or 0 when it ends the word.
inline char16_t wordChar(char16_t c) {
    if (c >= 128) {
        c = lowerCodeUnit(c);
        if (c >= 128)
            return 0;
    }
    return kAscii.wordChar[c];
}

inline bool isLineEnd(char16_t c) {
    return c == 10 || c == 13;
}

} // namespace

TRangeState BasicScanner::scanLine(QStringView line, TRangeState before,
                                   std::vector<TokenRun>& runs) const {
    const BasicKeywordSet& set = *m_keywords;
    const qsizetype n = line.size();
    const char16_t* p = line.utf16();
    runs.clear();
    // At most one token per code unit, and the end-of-line run.
    if (runs.capacity() < size_t(n) + 1)
        runs.reserve(size_t(n) + 1);

    TRangeState range = before;
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype start = pos;
        char16_t c = p[pos];
        // The scan reads the lower-cased line. Lower-casing takes nothing above 127 into ASCII
        // but the Kelvin sign into the letter k (checked by a test), so the loops below read
        // the line itself where they look for anything but letters.
        if (c >= 128)
            c = lowerCodeUnit(c);
        TtkTokenKind kind = tkUnknown;
        switch (c < 128 ? kAscii.start[c] : Start::Other) {
        case Start::Null:
            kind = tkNull;
            ++pos;
            break;
        case Start::Blank:
            kind = tkSpace;
            ++pos;
            while (pos < n && p[pos] <= 32 && !isLineEnd(p[pos]))
                ++pos;
            break;
        case Start::Lf:
            kind = tkSpace;
            ++pos;
            break;
        case Start::Cr:
            kind = tkSpace;
            ++pos;
            if (pos < n && p[pos] == 10)
                ++pos;
            break;
        case Start::Quote:
            // No escape: the first quote after the opening one closes the string.
            kind = tkString;
            range = rsString;
            ++pos;
            while (pos < n && !isLineEnd(p[pos])) {
                if (p[pos++] == u'"') {
                    range = rsUnKnown;
                    break;
                }
            }
            break;
        case Start::Apostrophe:
            kind = tkComment;
            range = rsDalvo1BasicComment;
            ++pos;
            while (pos < n && !isLineEnd(p[pos]))
                ++pos;
            break;
        case Start::Word: {
            // The longest run of identifier characters, hashed on the way.
            char16_t word[BasicKeywordSet::kMaxKeywordLength];
            const qsizetype longest = set.longest();
            quint32 h = 0;
            qsizetype length = 0;
            while (pos < n) {
                const char16_t w = wordChar(p[pos]);
                if (w == 0)
                    break;
                h = set.hashStep(h, w);
                if (length < longest)
                    word[length] = w;
                ++length;
                ++pos;
            }
            kind = length <= longest ? set.handle(h % set.hashRule().tableSize, word, length)
                                     : tkIdentifier;
            break;
        }
        case Start::Other:
            ++pos;
            break;
        }
        runs.push_back({start, pos - start, kind});
    }
    runs.push_back({n, 0, tkNull});
    return range;
}
