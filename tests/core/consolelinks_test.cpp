/*
 * Checks which console lines name a program line to jump to, and which editor line holds a given
 * line number.
 */
#include <core/basic/linenumbers.h>
#include <core/console/consolelinks.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ConsoleLinks, TheModulesReportsAndTheComparisonLeadToTheirLine) {
    struct Case {
        QString line;
        std::optional<qint64> number;
    };
    // A report ending "in N" or a "送信:", "本体:" or "Module:" prefix before a number leads to line
    // N. A missing keyword, a missing number or a decimal leads nowhere.
    const Case cases[] = {
        {u"Syntax error in 30"_s, 30},
        {u"Undefined line in 20 (2026/12/13 10:11:12.345)"_s, 20},
        {u"Break in 40"_s, 40},
        {u"送信: 120 PRINT \"温度\""_s, 120},
        {u"本体: 120 PRINT \"湿度\" ' 計測"_s, 120},
        {u"Module: 7 END"_s, 7},
        // Echoes and listing lines begin with their own number and lead nowhere.
        {u"20 PRINT \"error in 30\""_s, std::nullopt},
        {u"本体: (なし)"_s, std::nullopt},
        {u"照合 OK"_s, std::nullopt},
        {u"Syntax error"_s, std::nullopt},
        {u"温度 in 25.5"_s, std::nullopt},
        {u"受信 25"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programLineNamedBy(c.line), c.number) << c.line.toStdString();
}

TEST(ConsoleLinks, TheEditorLineOfANumberIsTheLastThatHasIt) {
    // The last line that starts with the number counts, leading spaces allowed, so 20 gives index
    // 4 and not 2. The comment line that mentions 20 does not count.
    const QStringList lines = {u"10 A=1"_s, u"' 20 note"_s, u"  20 B=2"_s, u"30 C=3"_s,
                               u"20 B=3"_s};
    EXPECT_EQ(editorLineOfNumber(lines, 10), 0);
    EXPECT_EQ(editorLineOfNumber(lines, 20), 4);
    EXPECT_EQ(editorLineOfNumber(lines, 30), 3);
    // A number that no line holds gives nullopt.
    EXPECT_EQ(editorLineOfNumber(lines, 40), std::nullopt);
}

} // namespace
