#pragma once

#include <core/basic/basictoken.h>
#include <core/basic/keywordset.h>

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// The BASIC highlighter's scanner as an engine: it splits one line into tokens and
// tells their kinds; it knows nothing of editors, attributes or colours. An editor keeps the range
// each line leaves and paints the runs.
class BasicScanner {
public:
    // The keyword set must outlive the scanner (both sets of BasicKeywordSet live forever).
    explicit BasicScanner(const BasicKeywordSet& keywords = BasicKeywordSet::workbench())
        : m_keywords(&keywords) {}

    // Splits line into runs, in order and without gaps, followed by one tkNull run of length 0
    // at the line's end (an empty line gives that run alone). Offsets and lengths count UTF-16
    // code units. runs is cleared first and reused: with enough capacity nothing is allocated.
    //
    // The tokens never depend on before: every line is scanned afresh. The returned range is the
    // range that the line leaves: before, changed by what the line holds in the order met: a
    // string opening sets rsString, its closing quote rsUnKnown, a comment rsDalvo1BasicComment.
    // An editor passes the range the line above left (rsUnKnown for the first line) and stores
    // what comes back, as the highlighter platform does.
    TRangeState scanLine(QStringView line, TRangeState before, std::vector<TokenRun>& runs) const;

    const BasicKeywordSet& keywords() const { return *m_keywords; }

    // The keyword list in upper case, comma-joined: ABS,ADC,AESKEY,...,WHILE,XTAL32K.
    QString GetKeyWords() const { return m_keywords->GetKeyWords(); }

    // '0'..'9', 'A'..'Z', '_', 'a'..'z'; nothing else (no letter outside ASCII).
    static constexpr bool IsIdentChar(QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u'_' ||
               (u >= u'a' && u <= u'z');
    }

private:
    const BasicKeywordSet* m_keywords;
};
