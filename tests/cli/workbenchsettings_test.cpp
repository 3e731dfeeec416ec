// What vessik-cli takes from the workbench's settings file beside it: "文字列を UTF-8 で送る" as
// send's encoding unless --encoding says otherwise, and the face the user chose over the locale's.

#include "cliprocess.h"

#include <simprocess.h>
#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A line without a comment goes in the code page unless every line goes in UTF-8; the module
// keeps its bytes, which term shows as they are.
TEST(CliWorkbenchSettings, StringsInUtf8IsSendsDefault) {
    // One simulator serves every case, and each case's send and LIST go to it.
    SimProcess sim;
    const QString port = sim.start();
    ASSERT_FALSE(port.isEmpty()) << "dalvo1-sim did not start";
    ProgramFiles files;
    const QString program =
        files.write(u"prog.bas"_s, {u"10 PRINT \"温度\""_s, u"20 PRINT \"値=\";I*10 ' 十倍"_s});
    const QString inUtf8 = u"10 PRINT \"温度\""_s;

    struct Case {
        const char* name;
        QByteArray settings; // none when empty
        QStringList options;
        bool allInUtf8;
    };
    const Case cases[] = {
        {"no settings file", {}, {}, false},
        {"StringsInUtf8=0", "[ComSend]\r\nStringsInUtf8=0\r\n", {}, false},
        {"StringsInUtf8=1", "[ComSend]\r\nStringsInUtf8=1\r\n", {}, true},
        {"StringsInUtf8=1, --encoding cp932",
         "[ComSend]\r\nStringsInUtf8=1\r\n",
         {u"--encoding"_s, u"cp932"_s},
         false},
        {"StringsInUtf8=0, --encoding utf-8",
         "[ComSend]\r\nStringsInUtf8=0\r\n",
         {u"--encoding"_s, u"utf-8"_s},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses a fresh copy of the program, so a settings file written beside an earlier
        // copy cannot reach this case.
        const ProgramCopy cli(u"vessik-cli"_s);
        if (!c.settings.isEmpty()) {
            ASSERT_TRUE(cli.writeSettings(c.settings));
        }
        CliStart start;
        start.program = &cli;
        const CliRun sent = runCli(
            QStringList{u"send"_s, program, u"--verify"_s, u"--port"_s, port} + c.options, start);
        ASSERT_TRUE(sent.finished);
        EXPECT_EQ(sent.exitCode, 0) << utf8(sent.err);
        // --verify makes send compare the module's program with the file, and "Compared: OK" is
        // then all it prints on standard output.
        EXPECT_EQ(utf8(sent.out), "Compared: OK\n");
        // The warning about comment lines appears only when lines without a comment went in the
        // code page.
        EXPECT_EQ(sent.err.contains(u"strings of lines with a comment go in UTF-8"_s), !c.allInUtf8)
            << utf8(sent.err);

        CliStart listing;
        // LIST followed by CR reads the program back through term. The module keeps the bytes it
        // was sent, so the two encodings show up differently.
        listing.input = "LIST\r";
        const CliRun listed = runCli({u"term"_s, u"--port"_s, port}, listing);
        ASSERT_TRUE(listed.finished);
        EXPECT_TRUE(listed.out.contains(u"20 PRINT \"値=\";I*10 ' 十倍"_s)) << utf8(listed.out);
        EXPECT_EQ(listed.out.contains(inUtf8), c.allInUtf8) << utf8(listed.out);
    }
}

TEST(CliWorkbenchSettings, TheFaceChosenInTheWorkbenchOutranksTheLocale) {
    struct Case {
        QByteArray settings;
        QString lang;
        const char* says;
    };
    // Each settings file names the language opposite to the locale, so the expected text can come
    // only from the setting.
    const Case cases[] = {
        {"[Face]\r\nLanguage=ja\r\n", u"en_US.UTF-8"_s, "サブコマンドがありません"},
        {"[Face]\r\nLanguage=en\r\n", u"ja_JP.UTF-8"_s, "no subcommand given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.data());
        const ProgramCopy cli(u"vessik-cli"_s);
        ASSERT_TRUE(cli.writeSettings(c.settings));
        CliStart start;
        start.lang = c.lang;
        start.program = &cli;
        // With no arguments the program fails with usage exit code 3, and its message shows which
        // language won.
        const CliRun run = runCli({}, start);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << utf8(run.err);
    }
}

} // namespace
