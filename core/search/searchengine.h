#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

// The program editor's two search engines: a literal one and a regular-expression one,
// behind one interface. An engine holds the current pattern and the options of the last search;
// the search run (searchreplace.h) and the marking of all matches both ask it for the
// matches in one line. Lines hold no line breaks, so a match never spans lines.

// One match within a line: its first UTF-16 unit (0-based) and its length in UTF-16 units.
// A match is never empty.
struct SearchMatch {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false; // the plain engine only; the regular-expression engine ignores it

    friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

class SearchEngine {
public:
    virtual ~SearchEngine();

    // The current pattern; empty means no search is active: nothing is found and nothing marked.
    void setPattern(const QString& pattern);
    const QString& pattern() const { return pattern_; }

    void setOptions(SearchOptions options);
    SearchOptions options() const { return options_; }

    // Every match in line, left to right, none overlapping the one before. Nothing for an empty
    // pattern.
    virtual QList<SearchMatch> findAll(QStringView line) const = 0;

    // The text that replaces match, a match findAll gave for line, when the user's replacement
    // text is replaceText.
    virtual QString replacementFor(QStringView line, const SearchMatch& match,
                                   const QString& replaceText) const = 0;

protected:
    SearchEngine() = default;
    SearchEngine(const SearchEngine&) = default;
    SearchEngine& operator=(const SearchEngine&) = default;

private:
    // Called after the pattern or the options changed, so an engine can prepare its matcher.
    virtual void prepare() = 0;

    QString pattern_;
    SearchOptions options_;
};

// Whether c belongs to an identifier: A-Z, a-z, 0-9 and the underscore. Nothing else does:
// full-width letters and digits, Japanese characters and other letters outside ASCII do not.
bool isIdentifierChar(QChar c);

// The literal engine. The pattern is matched as it is, letter case ignored (by Unicode simple
// case folding, so full-width letters fold too) unless matchCase is on.
//
// Whole word: a match counts when the character just before it and the character just after it
// are not identifier characters, the line's start and end counting as such a character. Only the
// two neighbours are examined, not the pattern itself, so "A" is found in "A+B" but not in "AB",
// and "+" is found in "A + B" but not in "A+B". A place that fails the test does not hide a
// later match that begins inside it: "A A" in "XA A A" is found at column 3.
//
// The replacement is the replace text as it is: no escapes, no references.
class PlainSearchEngine final : public SearchEngine {
public:
    QList<SearchMatch> findAll(QStringView line) const override;
    QString replacementFor(QStringView line, const SearchMatch& match,
                           const QString& replaceText) const override;

private:
    void prepare() override;

    QStringMatcher matcher_;
};

// The regular-expression engine: Perl-compatible regular expressions (PCRE2 through
// QRegularExpression), letter case ignored unless matchCase is on; wholeWord is not looked at.
// Character classes such as \w, \d and \b are the ASCII ones, so a word means for \w what it
// means for the plain engine's whole-word test.
//
// A pattern that is not a valid expression finds nothing (patternError() says why). A match of
// no characters (from "^", "$", "x*" and the like) is no occurrence: findAll leaves it out, so
// every occurrence can be selected and marked, and a search never stands still on one place.
//
// In the replacement text, a backslash starts an escape:
//   \n        a line break, CR LF
//   \t        a tab
//   \0 to \9  the text of that capturing group (\0 the whole match), empty when the expression
//             has no such group or the group took no part in the match; one digit only, so \10
//             is group 1 followed by "0"
//   \\        one backslash
// A backslash before any other character, or at the end, stays as it is. "$1" is plain text.
// The groups are those of the match at its place in the whole line, so look-behinds and anchors
// see the text around it.
class RegexSearchEngine final : public SearchEngine {
public:
    QList<SearchMatch> findAll(QStringView line) const override;
    QString replacementFor(QStringView line, const SearchMatch& match,
                           const QString& replaceText) const override;

    // Empty when the pattern is a valid expression (or empty), otherwise the reason it is not.
    QString patternError() const;

private:
    void prepare() override;

    QRegularExpression expression_;
};
