#include <core/cli/exitstatus.h>
#include <core/cli/portargument.h>
#include <core/cli/progressbar.h>
#include <core/device/transfertexts.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(CommandLine, PortArgumentPicksAnEntryOrIsOpenedAsWritten) {
    const QList<PortEntry> entries = {
        {u"Dalvo1 シミュレータ (SIM)"_s, u"SIM"_s},
        {u"FT232R USB UART (ttyUSB0)"_s, u"ttyUSB0"_s},
        // A name that holds parentheses itself: the entry's port name wins over its text.
        {u"Serial Port (/tmp/probe(2))"_s, u"/tmp/probe(2)"_s},
    };
    struct Case {
        QString argument;
        QString portName;
    };
    const Case cases[] = {
        {u"sim"_s, u"SIM"_s},
        {u"SIM"_s, u"SIM"_s},
        {u"dalvo1 シミュレータ (sim)"_s, u"SIM"_s},
        {u"ttyusb0"_s, u"ttyUSB0"_s},
        {u"FT232R USB UART (ttyUSB0)"_s, u"ttyUSB0"_s},
        {u"Serial Port (/tmp/probe(2))"_s, u"/tmp/probe(2)"_s},
        {u"/dev/pts/5"_s, u"/dev/pts/5"_s},
        {u"/dev/ttyUSB0"_s, u"/dev/ttyUSB0"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(portNameForArgument(c.argument, entries)), utf8(c.portName));
}

TEST(CommandLine, ProgressBarFillsWithTheLines) {
    struct Case {
        int line;
        int count;
        QString bar;
    };
    const Case cases[] = {
        {1, 4, u"[##......]  1 / 4"_s},   {4, 4, u"[########]  4 / 4"_s},
        {1, 40, u"[........]  1 / 40"_s}, {9, 4, u"[########]  9 / 4"_s},
        {0, 0, u"[........]  0 / 0"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressBar(c.line, c.count, 8), c.bar);
}

TEST(CommandLine, ExitStatusOfADialogueMessage) {
    EXPECT_EQ(exitStatusOfMessage(TransferTexts::kNoAnswer), ExitStatus::NoAnswer);
    EXPECT_EQ(exitStatusOfMessage(transferErrorMessage(u"20 PRINT ("_s, u"Syntax error in 20"_s)),
              ExitStatus::ModuleError);
}
