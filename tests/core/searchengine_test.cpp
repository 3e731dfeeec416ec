#include <core/search/searchengine.h>

#include "textprinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind { Plain, Regex };

std::unique_ptr<SearchEngine> engine(Kind kind, const QString& pattern,
                                     SearchOptions options = {}) {
    std::unique_ptr<SearchEngine> e;
    if (kind == Kind::Plain)
        e = std::make_unique<PlainSearchEngine>();
    else
        e = std::make_unique<RegexSearchEngine>();
    e->setOptions(options);
    e->setPattern(pattern);
    return e;
}

std::string describe(const QList<SearchMatch>& matches) {
    std::string text;
    for (const SearchMatch& m : matches)
        text += "(" + std::to_string(m.start) + "," + std::to_string(m.length) + ")";
    return text;
}

} // namespace

TEST(SearchEngine, FindsAllMatchesInALine) {
    constexpr SearchOptions any{};
    constexpr SearchOptions matchCase{true, false};
    constexpr SearchOptions wholeWord{false, true};
    struct Case {
        Kind kind;
        QString pattern;
        SearchOptions options;
        QString line;
        QList<SearchMatch> expected;
    };
    const Case cases[] = {
        // Plain: letter case ignored unless asked for, full-width letters folding too.
        {Kind::Plain, u"print"_s, any, u"10 PRINT A:print b"_s, {{3, 5}, {11, 5}}},
        {Kind::Plain, u"print"_s, matchCase, u"10 PRINT A:print b"_s, {{11, 5}}},
        {Kind::Plain, u"ａｂ"_s, any, u"xＡＢ"_s, {{1, 2}}},
        {Kind::Plain, u"ａｂ"_s, matchCase, u"xＡＢ"_s, {}},
        // Left to right, never overlapping.
        {Kind::Plain, u"aa"_s, any, u"aaaaa"_s, {{0, 2}, {2, 2}}},
        // Characters outside the BMP count as two units.
        {Kind::Plain, u"\U00020BB7"_s, any, u"a\U00020BB7b\U00020BB7"_s, {{1, 2}, {4, 2}}},
        {Kind::Plain, u"x"_s, any, QString(), {}},
        // Whole word: the neighbours must not be A-Z a-z 0-9 _.
        {Kind::Plain, u"A"_s, wholeWord, u"A+B AB BA A"_s, {{0, 1}, {10, 1}}},
        {Kind::Plain, u"PRINT"_s, wholeWord, u"_PRINT PRINT1 PRINT_"_s, {}},
        {Kind::Plain, u"PRINT"_s, wholeWord, u"\"PRINT\"(PRINT)"_s, {{1, 5}, {8, 5}}},
        // Japanese and full-width characters are no identifier characters.
        {Kind::Plain, u"PRINT"_s, wholeWord, u"あPRINTい"_s, {{1, 5}}},
        {Kind::Plain, u"PRINT"_s, wholeWord, u"ＡPRINT１"_s, {{1, 5}}},
        {Kind::Plain, u"値"_s, wholeWord, u"値を保存"_s, {{0, 1}}},
        // Only the neighbours are examined, not the pattern's own characters.
        {Kind::Plain, u"+"_s, wholeWord, u"A+B A + B"_s, {{6, 1}}},
        // A failed place does not hide a later match starting inside it.
        {Kind::Plain, u"A A"_s, wholeWord, u"XA A A"_s, {{3, 3}}},
        {Kind::Plain, u"a"_s, {true, true}, u"A a a1"_s, {{2, 1}}},

        // Regular expressions: letter case ignored unless asked for.
        {Kind::Regex, u"pr[a-z]+"_s, any, u"10 PRINT A:print b"_s, {{3, 5}, {11, 5}}},
        {Kind::Regex, u"pr[a-z]+"_s, matchCase, u"10 PRINT A:print b"_s, {{11, 5}}},
        {Kind::Regex, u"ａ"_s, any, u"Ａ"_s, {{0, 1}}},
        // Whole word is not looked at.
        {Kind::Regex, u"A"_s, wholeWord, u"AB"_s, {{0, 1}}},
        // \w and \b are ASCII: a Japanese neighbour is a word boundary.
        {Kind::Regex, u"\\bA\\b"_s, any, u"あA AB"_s, {{1, 1}}},
        {Kind::Regex, u"\\w+"_s, any, u"値=A_1"_s, {{2, 3}}},
        // Empty matches are no occurrences.
        {Kind::Regex, u"x*"_s, any, u"axxbx"_s, {{1, 2}, {4, 1}}},
        {Kind::Regex, u"^"_s, any, u"abc"_s, {}},
        {Kind::Regex, u"$"_s, any, u"abc"_s, {}},
        // An invalid expression finds nothing.
        {Kind::Regex, u"("_s, any, u"(a)"_s, {}},
        {Kind::Regex, u"[a-"_s, any, u"abc"_s, {}},
        {Kind::Regex, u"a{2,1}"_s, any, u"aaa"_s, {}},
        // Lines end where the line ends.
        {Kind::Regex, u"B$"_s, any, u"AB"_s, {{1, 1}}},
        {Kind::Regex, u"x"_s, any, QString(), {}},
    };
    for (const Case& c : cases) {
        const auto e = engine(c.kind, c.pattern, c.options);
        const QList<SearchMatch> found = e->findAll(c.line);
        EXPECT_EQ(found, c.expected)
            << (c.kind == Kind::Plain ? "plain " : "regex ") << c.pattern.toStdString() << " in "
            << c.line.toStdString() << ": " << describe(found);
    }
}

TEST(SearchEngine, AnEmptyPatternFindsNothing) {
    for (Kind kind : {Kind::Plain, Kind::Regex}) {
        const auto e = engine(kind, QString());
        EXPECT_TRUE(e->pattern().isEmpty());
        EXPECT_TRUE(e->findAll(u"anything").isEmpty());
        e->setPattern(u"a"_s);
        EXPECT_EQ(e->findAll(u"a").size(), 1);
        e->setPattern(QString());
        EXPECT_TRUE(e->findAll(u"a").isEmpty());
    }
}

TEST(SearchEngine, OptionsTakeEffectAfterThePattern) {
    for (Kind kind : {Kind::Plain, Kind::Regex}) {
        const auto e = engine(kind, u"abc"_s);
        EXPECT_EQ(e->findAll(u"ABC").size(), 1);
        e->setOptions({true, false});
        EXPECT_TRUE(e->options().matchCase);
        EXPECT_TRUE(e->findAll(u"ABC").isEmpty());
        e->setOptions({false, false});
        EXPECT_EQ(e->findAll(u"ABC").size(), 1);
    }
}

TEST(SearchEngine, TellsWhyAnExpressionIsInvalid) {
    RegexSearchEngine e;
    EXPECT_TRUE(e.patternError().isEmpty());
    e.setPattern(u"(a"_s);
    EXPECT_FALSE(e.patternError().isEmpty());
    e.setPattern(u"(a)"_s);
    EXPECT_TRUE(e.patternError().isEmpty());
}

TEST(SearchEngine, PlainReplacementIsTheTextAsItIs) {
    const auto e = engine(Kind::Plain, u"A"_s);
    EXPECT_EQ(e->replacementFor(u"xAx", {1, 1}, u"\\n\\t\\1$1"_s), u"\\n\\t\\1$1"_s);
}

TEST(SearchEngine, RegexReplacementExpandsEscapesAndGroups) {
    struct Case {
        QString pattern;
        QString line;
        QString replaceText;
        QString expected;
    };
    const Case cases[] = {
        {u"(\\w+)=(\\d+)"_s, u"A=10"_s, u"\\2=\\1"_s, u"10=A"_s},
        {u"A"_s, u"A"_s, u"x\\ny"_s, u"x\r\ny"_s},
        {u"A"_s, u"A"_s, u"x\\ty"_s, u"x\ty"_s},
        {u"A"_s, u"A"_s, u"\\0\\0"_s, u"AA"_s},
        {u"A"_s, u"A"_s, u"\\\\n"_s, u"\\n"_s},     // an escaped backslash, then a plain n
        {u"A"_s, u"A"_s, u"\\q\\"_s, u"\\q\\"_s},   // unknown escape and a trailing backslash
        {u"A"_s, u"A"_s, u"$0$1"_s, u"$0$1"_s},     // no $ references
        {u"(A)"_s, u"A"_s, u"\\10"_s, u"A0"_s},     // one digit only
        {u"(A)"_s, u"A"_s, u"[\\2\\9]"_s, u"[]"_s}, // groups the expression lacks
        {u"(A)|(B)"_s, u"B"_s, u"[\\1|\\2]"_s, u"[|B]"_s}, // a group that took no part
        // The match seen in its place in the line: the look-behind sees the X.
        {u"(?<=X)(A)"_s, u"XA"_s, u"<\\1>"_s, u"<A>"_s},
        // Letter case of the match kept through the group.
        {u"(print)"_s, u"PRINT"_s, u"?\\1"_s, u"?PRINT"_s},
    };
    for (const Case& c : cases) {
        const auto e = engine(Kind::Regex, c.pattern);
        const QList<SearchMatch> found = e->findAll(c.line);
        ASSERT_FALSE(found.isEmpty()) << c.pattern.toStdString();
        EXPECT_EQ(e->replacementFor(c.line, found.last(), c.replaceText), c.expected)
            << c.pattern.toStdString() << " with " << c.replaceText.toStdString();
    }
}

TEST(SearchEngine, RegexReplacementWithAStalePatternKeepsTheMatchedText) {
    const auto e = engine(Kind::Regex, u"(B)"_s);
    // A match the current expression does not make: only \0 has a text.
    EXPECT_EQ(e->replacementFor(u"xAx", {1, 1}, u"[\\0\\1]"_s), u"[A]"_s);
    e->setPattern(u"("_s);
    EXPECT_EQ(e->replacementFor(u"xAx", {1, 1}, u"[\\0]\\n"_s), u"[A]\r\n"_s);
}

TEST(SearchEngine, IdentifierCharacters) {
    for (QChar c : u"AZaz09_"_s)
        EXPECT_TRUE(isIdentifierChar(c)) << int(c.unicode());
    for (QChar c : u" +'\"$@あＡ０\u00e9"_s)
        EXPECT_FALSE(isIdentifierChar(c)) << int(c.unicode());
}
