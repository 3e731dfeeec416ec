/*
 * Tests formatIndentation, which strips each editor line's leading blanks and line number and then
 * puts one tab before it for each open block. In these cases, IF ... THEN without a closing ENDIF,
 * FOR, WHILE, DO and a label line starting with '_' raise the level for the lines that follow.
 * ENDIF, NEXT, LOOP and RETURN lower it for their own line, and ELSE and ELSEIF sit at the
 * opener's level. The rest of the line, inner blanks and letter case included, is kept.
 */
#include <core/basic/indentformatter.h>

#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(IndentFormatter, IndentsByBlockStructure) {
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
    };
    // Worked cases: FORM and DOUT count as FOR and DO, so X ends two tabs deep. A leading surplus
    // NEXT takes the level to -1, and the lines there get no tab. The later FOR only brings it
    // back to 0, so B=1 stays flush and the second NEXT takes it below zero again. An empty line
    // inside a block still gets its tab.
    const Case cases[] = {
        {"empty editor", {}, {}},
        {"IF ELSE ENDIF block",
         {u"IF A=1 THEN"_s, u"PRINT A"_s, u"ELSE"_s, u"PRINT B"_s, u"ENDIF"_s, u"END"_s},
         {u"IF A=1 THEN"_s, u"\tPRINT A"_s, u"ELSE"_s, u"\tPRINT B"_s, u"ENDIF"_s, u"END"_s}},
        {"ELSEIF stays in the block",
         {u"IF A=1 THEN"_s, u"X=1"_s, u"ELSEIF A=2 THEN"_s, u"X=2"_s, u"ENDIF"_s},
         {u"IF A=1 THEN"_s, u"\tX=1"_s, u"ELSEIF A=2 THEN"_s, u"\tX=2"_s, u"ENDIF"_s}},
        {"one-line IF with ENDIF opens nothing",
         {u"IF A=1 THEN PRINT A ENDIF"_s, u"PRINT B"_s},
         {u"IF A=1 THEN PRINT A ENDIF"_s, u"PRINT B"_s}},
        {"one-line IF without ENDIF stays open",
         {u"IF A=1 THEN PRINT A"_s, u"PRINT B"_s, u"END"_s},
         {u"IF A=1 THEN PRINT A"_s, u"\tPRINT B"_s, u"\tEND"_s}},
        {"ELSE with ENDIF closes the block",
         {u"IF A=1 THEN"_s, u"PRINT A"_s, u"ELSE PRINT B ENDIF"_s, u"END"_s},
         {u"IF A=1 THEN"_s, u"\tPRINT A"_s, u"ELSE PRINT B ENDIF"_s, u"END"_s}},
        {"one-line loops are plain",
         {u"FOR I=1 TO 10 : NEXT"_s, u"DO : LOOP"_s, u"END"_s},
         {u"FOR I=1 TO 10 : NEXT"_s, u"DO : LOOP"_s, u"END"_s}},
        {"nested FOR in WHILE",
         {u"WHILE X"_s, u"FOR I=1 TO 3"_s, u"PRINT I"_s, u"NEXT"_s, u"LOOP"_s},
         {u"WHILE X"_s, u"\tFOR I=1 TO 3"_s, u"\t\tPRINT I"_s, u"\tNEXT"_s, u"LOOP"_s}},
        {"only leading letters are compared",
         {u"FORM"_s, u"DOUT 1"_s, u"X"_s},
         {u"FORM"_s, u"\tDOUT 1"_s, u"\t\tX"_s}},
        {"lower case counts, and is kept",
         {u"if a then"_s, u"print a"_s, u"endif"_s},
         {u"if a then"_s, u"\tprint a"_s, u"endif"_s}},
        {"ENDIF in a string or comment: the IF opens nothing",
         {u"IF A THEN PRINT \"ENDIF\""_s, u"IF B THEN ' no endif"_s, u"X"_s},
         {u"IF A THEN PRINT \"ENDIF\""_s, u"IF B THEN ' no endif"_s, u"X"_s}},
        {"label to RETURN",
         {u"_SUB1"_s, u"A=1"_s, u"' note"_s, u"RETURN"_s},
         {u"_SUB1"_s, u"\tA=1"_s, u"\t' note"_s, u"RETURN"_s}},
        {"empty line in a block keeps the tabs",
         {u"FOR I=1 TO 2"_s, u""_s, u"NEXT"_s},
         {u"FOR I=1 TO 2"_s, u"\t"_s, u"NEXT"_s}},
        {"surplus NEXT drives the level below zero",
         {u"NEXT"_s, u"A=1"_s, u"FOR I=1 TO 2"_s, u"B=1"_s, u"NEXT"_s, u"C=1"_s},
         {u"NEXT"_s, u"A=1"_s, u"FOR I=1 TO 2"_s, u"B=1"_s, u"NEXT"_s, u"C=1"_s}},
        {"blanks become tabs",
         {u"DO"_s, u"    PRINT A  "_s, u" \tLOOP"_s},
         {u"DO"_s, u"\tPRINT A"_s, u"LOOP"_s}},
        {"numbers go and are not put back",
         {u"10 FOR I=1 TO 2"_s, u"20 PRINT I"_s, u"30 NEXT"_s},
         {u"FOR I=1 TO 2"_s, u"\tPRINT I"_s, u"NEXT"_s}},
        {"a comment loses its blanks but no number",
         {u"IF A THEN"_s, u"   '10 note"_s, u"ENDIF"_s},
         {u"IF A THEN"_s, u"\t'10 note"_s, u"ENDIF"_s}},
        {"inner blanks and case untouched",
         {u"FOR  i = 1  TO 2"_s, u"Print  \"a  b\""_s, u"NEXT"_s},
         {u"FOR  i = 1  TO 2"_s, u"\tPrint  \"a  b\""_s, u"NEXT"_s}},
    };
    // Each case runs alone under its name. Both sides go through shownLines before the comparison,
    // so a failure reports the case by name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownLines(formatIndentation(c.before)), shownLines(c.after));
    }
}
