/*
 * Checks isRunCommand, which tells whether one line is the RUN command, and sendsRunCommand, which
 * tells whether any line of the bytes sent out is one.
 */
#include <core/plot/runcommand.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(RunCommand, TheWordRunInAnyCaseBehindAPromptOrNot) {
    struct Case {
        QString line;
        bool run;
    };
    // RUN counts in any ASCII case, alone or before a number with or without a blank, amid blanks
    // and behind one or two > prompts. RUNX, a numbered line, a quoted RUN, three prompts and
    // full-width letters do not count.
    const Case cases[] = {
        {u"RUN"_s, true},     {u"run"_s, true},      {u"Run"_s, true},
        {u"RUN 100"_s, true}, {u"RUN100"_s, true},   {u"  RUN  "_s, true},
        {u">RUN"_s, true},    {u">>run"_s, true},    {u" > RUN"_s, true},
        {u"RUNX"_s, false},   {u"RUNNING"_s, false}, {u"RU"_s, false},
        {u"RESUME"_s, false}, {u"10 RUN"_s, false},  {u"PRINT \"RUN\""_s, false},
        {u"? RUN"_s, false},  {u"' RUN"_s, false},   {u"ＲＵＮ"_s, false},
        {u">>>RUN"_s, false}, {u">"_s, false},       {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRunCommand(c.line), c.run) << c.line.toStdString();
}

TEST(RunCommand, AnyLineOfWhatWentOutMayBeIt) {
    struct Case {
        QByteArray bytes;
        bool run;
    };
    // Lines end at CR, LF or both, and a last line may lack an end. Non-ASCII bytes in front of
    // RUN keep it from counting.
    const Case cases[] = {
        {"RUN\r\n", true},
        {"run 100\r", true},
        {"RUN", true},
        {"NEW\r\nRUN\r\n", true},
        {"\r\n>RUN\n", true},
        {"LIST\r\n", false},
        {"10 RUN\r\n", false},
        {"\x03", false},
        {"PRINT \"\xe8\xb5\xb0\xe3\x82\x8b\"\r\n", false},
        {"\x82\xa0RUN\r\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sendsRunCommand(c.bytes), c.run) << c.bytes.toStdString();
}
