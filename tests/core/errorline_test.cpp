#include <core/device/errorline.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// One row per line, one column per rule: where the rules part is where a change to one of them
// would show.
TEST(ErrorLine, TheTwoRules) {
    struct Case {
        QString line;
        bool report;
        bool stopsWork;
    };
    const Case cases[] = {
        {u"Syntax error"_s, true, true},
        {u" error"_s, true, true},
        // Only the lower-case word after a space stops; any case is stamped.
        {u"Syntax ERROR"_s, true, false},
        {u"Error in line"_s, true, false},
        {u"error"_s, true, false},
        {u"Syntax-error"_s, true, false},
        // Program lines hold the word as they like.
        {u"10 PRINT \" error\""_s, false, false},
        {u"0 ERROR"_s, false, false},
        // An echo behind the prompt is stamped and stops as it arrives.
        {u">Syntax error"_s, true, true},
        {u">>10 ERROR"_s, true, false},
        // A full-width digit is no line number.
        {u"１ error"_s, true, true},
        {u" ERROR"_s, true, false},
        {u"エラー error 行"_s, true, true},
        {u""_s, false, false},
        {u"OK"_s, false, false},
        {u"erro r"_s, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isErrorLine(c.line, ErrorLineRule::Report), c.report) << utf8(c.line);
        EXPECT_EQ(isErrorLine(c.line, ErrorLineRule::StopsWork), c.stopsWork) << utf8(c.line);
    }
}
