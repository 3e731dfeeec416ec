#include <core/device/errorline.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// One row per line, one column per rule: where the rules part is where a change to one of them
// would show.
TEST(ErrorLine, TheThreeRules) {
    struct Case {
        QString line;
        bool report;
        bool stopsWork;
        bool transferScan;
    };
    const Case cases[] = {
        {u"Syntax error"_s, true, true, true},
        {u" error"_s, true, true, true},
        // Only the lower-case word after a space stops; any case is stamped.
        {u"Syntax ERROR"_s, true, false, false},
        {u"Error in line"_s, true, false, false},
        {u"error"_s, true, false, false},
        {u"Syntax-error"_s, true, false, false},
        // Program lines hold the word as they like.
        {u"10 PRINT \" error\""_s, false, false, false},
        {u"0 ERROR"_s, false, false, false},
        // An echo behind the prompt is stamped and stops as it arrives, yet the scan passes it.
        {u">Syntax error"_s, true, true, false},
        {u">>10 ERROR"_s, true, false, false},
        // A full-width digit is no line number.
        {u"１ error"_s, true, true, true},
        {u" ERROR"_s, true, false, false},
        {u"エラー error 行"_s, true, true, true},
        {u""_s, false, false, false},
        {u"OK"_s, false, false, false},
        {u"erro r"_s, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isErrorLine(c.line, ErrorLineRule::Report), c.report) << utf8(c.line);
        EXPECT_EQ(isErrorLine(c.line, ErrorLineRule::StopsWork), c.stopsWork) << utf8(c.line);
        EXPECT_EQ(isErrorLine(c.line, ErrorLineRule::TransferScan), c.transferScan) << utf8(c.line);
    }
}
