/*
 * Tests how port-list entries are taken apart, sorted and looked up, and how the texts of the open
 * dialogue's boxes become either an open request or a refusal. The port name is the text in an
 * entry's final parenthesised part. evaluateOpen takes that name together with the baud, data
 * bits, stop bits and a parity index.
 */
#include <core/device/lineparameters.h>
#include <core/device/portentries.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// portNumberOf reads only COM numbers, so Unix device names give 0. "COMx" still yields a name,
// but portNameForOpening turns it into an empty string. A closing parenthesis that comes before
// the opening one gives no name. With several parenthesised parts, the name and the number both
// come from the last, so "(2) (COM5)" gives 5.
TEST(PortEntries, NumberAndNameOfAnEntry) {
    struct Case {
        QString entry;
        int number;
        QString name;
        QString forOpening;
    };
    const Case cases[] = {
        {u"USB Serial Device (COM12)"_s, 12, u"COM12"_s, u"COM12"_s},
        {u"FT232R USB UART (ttyUSB0)"_s, 0, u"ttyUSB0"_s, u"ttyUSB0"_s},
        {u"Serial Port (/dev/pts/3)"_s, 0, u"/dev/pts/3"_s, u"/dev/pts/3"_s},
        {u"Dalvo1 シミュレータ (SIM)"_s, 0, u"SIM"_s, u"SIM"_s},
        {u"A port without parentheses"_s, 0, QString(), QString()},
        {u"Broken )COM3("_s, 0, QString(), QString()},
        {u"Odd (COMx)"_s, 0, u"COMx"_s, QString()},
        {u"USB Serial (FTDI) (ttyUSB1)"_s, 0, u"ttyUSB1"_s, u"ttyUSB1"_s},
        // The number and the name come from the same parentheses.
        {u"USB Serial (2) (COM5)"_s, 5, u"COM5"_s, u"COM5"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(portNumberOf(c.entry), c.number);
        EXPECT_EQ(portNameOf(c.entry), c.name);
        EXPECT_EQ(portNameForOpening(portNameOf(c.entry)), c.forOpening);
    }
}

// Non-COM entries come first, ordered naturally by port name so that ttyUSB2 precedes ttyUSB10,
// and COM ports follow by number. portEntry with no description builds the text "Serial Port (…)"
// and keeps the path, parentheses included, as portName. indexOfEntry matches text regardless of
// case and returns -1 when nothing matches.
TEST(PortEntries, SortingOrdersByComNumberThenNaturally) {
    QList<PortEntry> entries;
    for (const QString& text :
         {u"USB Serial Device (COM12)"_s, u"FT232R USB UART (ttyUSB10)"_s,
          u"USB Serial Device (COM3)"_s, u"FT232R USB UART (ttyUSB2)"_s, u"CDC ACM (ttyACM0)"_s})
        entries << PortEntry{text, portNameOf(text)};
    // A path with parentheses sorts and opens by the name the item carries.
    entries << portEntry(QString(), u"/tmp/probe(2)"_s);
    sortPortList(entries);
    QStringList texts;
    for (const PortEntry& entry : entries)
        texts << entry.text;
    const QStringList expected = {
        u"Serial Port (/tmp/probe(2))"_s, u"CDC ACM (ttyACM0)"_s,
        u"FT232R USB UART (ttyUSB2)"_s,   u"FT232R USB UART (ttyUSB10)"_s,
        u"USB Serial Device (COM3)"_s,    u"USB Serial Device (COM12)"_s,
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(entries.first().portName, u"/tmp/probe(2)"_s);
    EXPECT_EQ(portEntryText(QString(), u"ttyS4"_s), u"Serial Port (ttyS4)"_s);
    EXPECT_EQ(indexOfEntry(entries, u"usb serial device (com3)"_s), 4);
    EXPECT_EQ(indexOfEntry(entries, u"USB Serial Device (COM4)"_s), -1);
}

// A missing or unparenthesised entry, an empty baud and a zero baud all give the same "ComNumber
// ERROR" refusal. A baud that is not a number gives its own message naming the text, and it wins
// even when the entry is empty too. Unreadable data or stop bits fall back to 8 and 1. Parity
// index 1 gives mark, while 2 and -1 give none.
TEST(OpenEvaluation, ReadsTheBoxesOrRefuses) {
    struct Case {
        const char* name;
        QString entry;
        QString baud;
        QString dataBits;
        QString stopBits;
        int parityIndex;
        QString refusal; // empty when the port is to be opened
        LineParameters expected;
    };
    const Case cases[] = {
        {"defaults",
         u"X (COM3)"_s,
         u"115200"_s,
         u"8"_s,
         u"1"_s,
         2,
         {},
         {115200, 8, 1, Parity::None}},
        {"typed baud and mark parity",
         u"X (ttyUSB0)"_s,
         u"250000"_s,
         u"7"_s,
         u"2"_s,
         1,
         {},
         {250000, 7, 2, Parity::Mark}},
        {"unreadable bits fall back",
         u"X (ttyUSB0)"_s,
         u"9600"_s,
         u"x"_s,
         u""_s,
         -1,
         {},
         {9600, 8, 1, Parity::None}},
        {"no entry", QString(), u"9600"_s, u"8"_s, u"1"_s, 2, u"ComNumber ERROR"_s, {}},
        {"no parentheses", u"Serial"_s, u"9600"_s, u"8"_s, u"1"_s, 2, u"ComNumber ERROR"_s, {}},
        {"empty baud", u"X (COM3)"_s, u""_s, u"8"_s, u"1"_s, 2, u"ComNumber ERROR"_s, {}},
        {"zero baud", u"X (COM3)"_s, u"0"_s, u"8"_s, u"1"_s, 2, u"ComNumber ERROR"_s, {}},
        {"baud not a number",
         QString(),
         u"fast"_s,
         u"8"_s,
         u"1"_s,
         2,
         u"'fast' is not a valid integer value"_s,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result =
            evaluateOpen(portNameOf(c.entry), c.baud, c.dataBits, c.stopBits, c.parityIndex);
        // A non-empty refusal marks a case that must not produce a request, and its expected
        // parameters go unused.
        if (!c.refusal.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<OpenRefusal>(result));
            EXPECT_EQ(std::get<OpenRefusal>(result).message, c.refusal);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<OpenRequest>(result));
        const OpenRequest& request = std::get<OpenRequest>(result);
        EXPECT_EQ(request.portName, portNameOf(c.entry));
        EXPECT_EQ(request.parameters.baudRate, c.expected.baudRate);
        EXPECT_EQ(request.parameters.dataBits, c.expected.dataBits);
        EXPECT_EQ(request.parameters.stopBits, c.expected.stopBits);
        EXPECT_EQ(request.parameters.parity, c.expected.parity);
    }
}
