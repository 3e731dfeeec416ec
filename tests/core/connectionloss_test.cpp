/*
 * Checks the pure decisions behind a lost connection: whether work was under way, what follows a
 * loss, and whether a lost port has come back.
 */
#include <core/device/connectionloss.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ConnectionLoss, WorkUnderWay) {
    struct Case {
        const char* name;
        bool dialogueUnderWay;
        LinkFlags flags;
        bool underWay;
    };
    // A dialogue under way counts on its own. Without one, the first flag alone marks work under
    // way, and the second flag alone, as a listing typed in the console sets it, does not.
    const Case cases[] = {
        {"idle", false, {}, false},
        {"a serial number asked", true, {}, true},
        {"a listing asked", true, {false, true, false}, true},
        // Lines go out once the dialogue is past its requests.
        {"a transfer sending lines", false, {true, false, true}, true},
        {"a transfer asking about line numbers", false, {true, false, false}, true},
        {"a listing typed in the console", false, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(workUnderWay(c.dialogueUnderWay, c.flags), c.underWay);
    }
}

TEST(ConnectionLoss, OutcomeOfALoss) {
    struct Case {
        const char* name;
        bool autoReconnect;
        bool portKnown;
        bool workCut;
        LossOutcome outcome;
    };
    // In these rows the outcome's first member is true only when reconnection is on and a port is
    // known. Its second member is false only when reconnecting with no work cut.
    const Case cases[] = {
        {"no reconnection: closed, and said so", false, true, false, {false, true}},
        {"no reconnection, work cut", false, true, true, {false, true}},
        {"reconnection: the console says it all", true, true, false, {true, false}},
        {"reconnection, work cut: the box all the same", true, true, true, {true, true}},
        {"nothing known to reopen", true, false, false, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lossOutcome(c.autoReconnect, c.portKnown, c.workCut), c.outcome);
    }
}

TEST(ConnectionLoss, ALostPortIsBack) {
    const QList<PortEntry> listed = {{u"USB Serial (ttyUSB0)"_s, u"ttyUSB0"_s},
                                     {u"Serial Port (/dev/pts/4)"_s, u"/dev/pts/4"_s},
                                     {u"Dalvo1 シミュレータ (SIM)"_s, u"SIM"_s}};
    struct Case {
        const char* name;
        QString portName;
        bool pathLeadsToDevice;
        bool back;
    };
    // Port names must match exactly, letter case included, and never match an entry's text. The
    // paths here are judged by pathLeadsToDevice alone, whether listed or not, and SIM counts as
    // back.
    const Case cases[] = {
        {"a listed system port", u"ttyUSB0"_s, false, true},
        {"a system port not listed", u"ttyUSB1"_s, false, false},
        {"the name alone, not an entry's text", u"USB Serial (ttyUSB0)"_s, false, false},
        {"a name in another letter case", u"ttyusb0"_s, false, false},
        // A path stays listed when it leads nowhere; only the device behind it tells.
        {"a listed path leading nowhere", u"/dev/pts/4"_s, false, false},
        {"a listed path leading to a device", u"/dev/pts/4"_s, true, true},
        {"a path not listed, leading to a device", u"/tmp/モジュール"_s, true, true},
        {"the simulated module", u"SIM"_s, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lostPortIsBack(c.portName, listed, c.pathLeadsToDevice), c.back);
    }
}
