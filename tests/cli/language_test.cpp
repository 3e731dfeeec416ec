// vessik-cli speaks the windows' language: English under an English locale, Japanese otherwise,
// in its own words, the toolkit's and the dialogues' it shares with the window.

#include "cliprocess.h"

#include <simprocess.h>
#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CliLanguage, EachLocaleGetsItsFace) {
    SimProcess mute;
    const QString mutePort = mute.start({u"--mute"_s});
    ASSERT_FALSE(mutePort.isEmpty()) << "dalvo1-sim did not start";
    ProgramFiles files;
    const QString program = files.write(u"prog.bas"_s, {u"10 PRINT \"値=\";I*10 ' 十倍"_s});

    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        bool onStandardOutput;
        // What each face says, and the other must not.
        QStringList japanese;
        QStringList english;
    };
    const Case cases[] = {
        {"a usage error",
         {u"sn"_s, u"--baud"_s, u"fast"_s, u"--port"_s, u"sim"_s},
         3,
         false,
         {u"vessik-cli sn: --baud には正の整数を指定してください"_s,
          u"使い方は 'vessik-cli sn --help' で表示されます．"_s},
         {u"vessik-cli sn: --baud needs a positive whole number"_s,
          u"Try 'vessik-cli sn --help'."_s}},
        // The usage line is the toolkit's own text.
        {"the help",
         {u"--help"_s},
         0,
         true,
         {u"使い方: vessik-cli SUBCOMMAND"_s, u"サブコマンド:\n"_s, u"終了コード: "_s},
         {u"Usage: vessik-cli SUBCOMMAND [options]"_s, u"Subcommands:\n"_s, u"Exit codes: "_s}},
        {"a send with strings in UTF-8",
         {u"send"_s, program, u"--port"_s, u"sim"_s},
         0,
         false,
         {u"1 行目: コメント付きの行の文字列は UTF-8 で送られます"_s},
         {u"Row 1: the strings of lines with a comment go in UTF-8"_s}},
        // The window's message names its BREAK button; the command line names its key.
        {"a module that does not answer",
         {u"sn"_s, u"--port"_s, mutePort},
         2,
         false,
         {u"Dalvo1 から反応がありません．\nRUN 中であれば、term で Ctrl+C を押して"_s},
         {u"The Dalvo1 does not answer.\nIf a program is running, break it with Ctrl+C in term"_s}},
    };
    for (const Case& c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (english ? ", English" : ", Japanese"));
            CliStart start;
            start.lang = english ? u"en_US.UTF-8"_s : u"ja_JP.UTF-8"_s;
            const CliRun run = runCli(c.arguments, start);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, c.exitCode) << utf8(run.err);
            const QString& said = c.onStandardOutput ? run.out : run.err;
            for (const QString& text : english ? c.english : c.japanese)
                EXPECT_TRUE(said.contains(text)) << utf8(said);
            for (const QString& text : english ? c.japanese : c.english)
                EXPECT_FALSE(said.contains(text)) << utf8(said);
        }
    }
}

} // namespace
