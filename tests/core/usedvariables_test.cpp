/*
 * Checks usedVariableLines, which finds one-character names written directly before an '=' and
 * reports them upper-cased, each once, in a single line after "使用変数 = ", or returns no line when
 * there are none. Signs come ahead of letters in that line. Results are compared through
 * shownLines so a failure prints both lists readably.
 */
#include <core/basic/usedvariables.h>

#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(UsedVariables, ListsOneCharacterNamesBeforeEquals) {
    struct Case {
        const char* name;
        QStringList program;
        QString names; // after "使用変数 = "; empty when nothing is shown
    };
    // The name may follow a line number, blank or tab, and blanks may stand before the '='. "<=",
    // ">=" and "<>" don't count. In "A==B" only the first '=' names A. An apostrophe anywhere cuts
    // the rest of the line, and double quotes are ignored, so " Q=1" inside a string still counts.
    const Case cases[] = {
        {"empty editor", {}, {}},
        {"no equals sign", {u"PRINT A"_s, u"GOTO 10"_s}, {}},
        {"assignments and FOR", {u"A=1"_s, u"b = 2"_s, u"FOR I=1 TO 10"_s}, u"A, B, I"_s},
        {"every equals sign of a line", {u"IF A=B THEN C=1"_s}, u"A, C"_s},
        {"longer names", {u"AB=1"_s}, {}},
        {"array element", {u"@[0]=1"_s}, {}},
        {"comparisons", {u"IF A<=B THEN"_s, u"IF A>=B THEN"_s, u"IF A<>B THEN"_s}, {}},
        {"comment cut", {u"X=1 ' Y=2"_s}, u"X"_s},
        {"apostrophe in a string cuts too", {u"PRINT \"it's\" : Z=1"_s}, {}},
        {"quotes play no part", {u"PRINT \" Q=1\""_s}, u"Q"_s},
        {"tab before the name", {u"PRINT\tR=1"_s}, u"R"_s},
        {"numbered line", {u"10 A=5"_s}, u"A"_s},
        {"signs before letters", {u"Z=1"_s, u"^=3"_s, u". = 4"_s}, u"., ^, Z"_s},
        {"listed once", {u"A=1"_s, u"a=2"_s, u"B=A"_s, u"A=3"_s}, u"A, B"_s},
        {"nothing before the equals sign", {u"=5"_s, u"A==B"_s}, u"A"_s},
        {"full-width letters are not names", {u"Ａ=1"_s}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected =
            c.names.isEmpty() ? QStringList() : QStringList{u"使用変数 = "_s + c.names};
        EXPECT_EQ(shownLines(usedVariableLines(c.program)), shownLines(expected));
    }
}
