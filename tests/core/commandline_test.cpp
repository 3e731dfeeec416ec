/*
 * Checks three command-line helpers: how a port argument picks a listed entry, how a progress bar
 * is drawn, and which exit status each dialogue outcome gives.
 */
#include <core/cli/exitstatus.h>
#include <core/cli/progressbar.h>
#include <core/device/portentries.h>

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
    // An argument matches an entry's port name or its whole text in any letter case. Anything else
    // is returned unchanged as the port name, even /dev/ttyUSB0 next to the ttyUSB0 entry.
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
        EXPECT_EQ(utf8(portNameNamedBy(c.argument, entries)), utf8(c.portName));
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

// Scripts tell from the exit code what became of the dialogue, never from its messages.
TEST(CommandLine, ExitStatusOfADialogueOutcome) {
    using enum TransferOutcomeKind;
    // Several kinds share one status: five map to NoAnswer and three to UsageOrFile, so a script
    // cannot tell those kinds apart.
    const std::pair<TransferOutcomeKind, ExitStatus> cases[] = {
        {Done, ExitStatus::Success},
        {ComparedSame, ExitStatus::Success},
        {ModuleError, ExitStatus::ModuleError},
        {NotOpen, ExitStatus::NoAnswer},
        {NoAnswer, ExitStatus::NoAnswer},
        {LineLost, ExitStatus::NoAnswer},
        {NoResult, ExitStatus::NoAnswer},
        {ComparedDifferent, ExitStatus::Different},
        {NoListingToCompare, ExitStatus::NoAnswer},
        {NothingToSend, ExitStatus::UsageOrFile},
        {ChecksRefused, ExitStatus::UsageOrFile},
        {Cancelled, ExitStatus::UsageOrFile},
        {Aborted, ExitStatus::Interrupted},
    };
    for (const auto& [kind, status] : cases)
        EXPECT_EQ(exitCode(exitStatusOf(kind)), exitCode(status)) << int(kind);
}
