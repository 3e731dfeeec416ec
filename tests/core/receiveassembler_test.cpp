/*
 * Tests ReceiveAssembler, which turns blocks of bytes from the module into console lines, and the
 * moduleText functions that decide how those bytes are read. feed consumes bytes and returns how
 * many it used, stopping once it has produced a line. takePrompt then releases a prompt left
 * pending at the end of a block, depending on whether lines are being sent. rxBytes, rxLine and
 * rxByteCount expose the pending bytes, which stay within kRawCapacity and are dropped by clear.
 * Error reports get a stamp from the injected clock and may stop work.
 */
#include <core/device/receiveassembler.h>
#include <core/text/moduletext.h>

#include <rawbytes.h>
#include <utf8text.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Nonzero milliseconds make the stamp's zero-padded three-digit millisecond field visible in the
// expected text.
const QDateTime kNow(QDate(2024, 3, 5), QTime(7, 8, 9, 12));
// The text errorStamp makes of kNow: a leading space, then zero-padded date, time and milliseconds
// in parentheses.
const QString kStamp = u" (2024/03/05 07:08:09.012)"_s;

// One console entry. stopsWork marks a report that halts work, and the defaulted equality lets
// whole consoles be compared.
struct Shown {
    QString text;
    bool stopsWork = false;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << '"' << shown.text.toStdString() << '"' << (shown.stopsWork ? " (stops)" : "");
}

// Handles a block as the receive handler does: feed until it is used up, then a pending prompt.
void receiveBlock(ReceiveAssembler& assembler, const QByteArray& block, bool sendFlag,
                  std::vector<Shown>& console) {
    const char* data = block.constData();
    qsizetype left = block.size();
    while (left > 0) {
        std::optional<ReceivedLine> line;
        // feed must make progress and never claim more than it was given; otherwise this loop
        // would spin or read past the block.
        const qsizetype used = assembler.feed(data, left, &line);
        ASSERT_GT(used, 0);
        ASSERT_LE(used, left);
        if (line)
            console.push_back({line->text, line->stopsWork});
        data += used;
        left -= used;
    }
    // The prompt is taken only after the whole block is used, so a '>' counts as a prompt only
    // when it ends a block.
    if (const std::optional<QString> prompt = assembler.takePrompt(sendFlag))
        console.push_back({*prompt});
}

std::vector<Shown> receiveAll(ReceiveAssembler& assembler, const std::vector<QByteArray>& blocks,
                              bool sendFlag = false) {
    std::vector<Shown> console;
    for (const QByteArray& block : blocks)
        receiveBlock(assembler, block, sendFlag, console);
    return console;
}

// Every stamp made by this assembler equals kStamp.
ReceiveAssembler fixedClockAssembler() {
    return ReceiveAssembler([] { return kNow; });
}

} // namespace

TEST(ReceiveAssembler, BlocksBecomeConsoleLines) {
    struct Case {
        const char* name;
        std::vector<QByteArray> blocks;
        bool sendFlag;
        std::vector<Shown> console;
        QByteArray pending;
    };
    // A line holding "error" is stamped, but it stops work only when lower-case "error" follows a
    // space. Comments and numbered program lines are never stamped. With sendFlag set, ">>" stays
    // pending while a lone '>' is still shown.
    const Case cases[] = {
        {"line then prompt", {"10 PRINT 1\r\n>"}, false, {{u"10 PRINT 1"_s}, {u">"_s}}, ""},
        {"prompt and blank stay pending", {"OK\r\n> "}, false, {{u"OK"_s}}, "> "},
        {"CR, LF and CR LF each end a line; empty lines show nothing",
         {"a\rb\nc\r\n\r\n\n\rd"},
         false,
         {{u"a"_s}, {u"b"_s}, {u"c"_s}},
         "d"},
        {"CR LF split across blocks",
         {"10 PRINT 1\r", "\n>"},
         false,
         {{u"10 PRINT 1"_s}, {u">"_s}},
         ""},
        {"line split across blocks", {"10 PR", "INT 1", "\r\n"}, false, {{u"10 PRINT 1"_s}}, ""},
        {"edit prompt while no lines are sent", {">>"}, false, {{u">>"_s}}, ""},
        {"edit prompt while lines are sent", {">>"}, true, {}, ">>"},
        {"command prompt while lines are sent",
         {"10 A=1\r\n>"},
         true,
         {{u"10 A=1"_s}, {u">"_s}},
         ""},
        {"prompt only at the end of a block", {">", ">"}, false, {{u">"_s}, {u">"_s}}, ""},
        {"echo after the prompt is a line", {">LIST\r\n"}, false, {{u">LIST"_s}}, ""},
        {"bytes from 0x80 show one character each",
         {"\xB1\xE3\x81\x82\r\n"},
         false,
         {{u"\u00B1\u00E3\u0081\u0082"_s}},
         ""},
        {"Japanese comment after a UTF-8 statement",
         {"10 PRINT \"\xC3\xA9\" '\xE3\x82\xB3\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88  \r\n"},
         false,
         {{u"10 PRINT \"\u00E9\" 'コメント"_s}},
         ""},
        {"string in the code page, split inside a character",
         {"10 PRINT \"\x8E", "\xF3\x90\x4D\"\r", "\n>"},
         false,
         {{u"10 PRINT \"受信\""_s}, {u">"_s}},
         ""},
        {"string in the code page before a UTF-8 comment",
         {"20 PRINT \"\x8E\xF3\" '\xE5\x8F", "\x97\r\n"},
         false,
         {{u"20 PRINT \"受\" '受"_s}},
         ""},
        {"program output in UTF-8 split inside a character",
         {"\xE5\x8F", "\x97\xE4\xBF\xA1 -71\r\n"},
         false,
         {{u"受信 -71"_s}},
         ""},
        {"error report holding Japanese is stamped and stops",
         {"Syntax error in 30 \x8E\xF3\r\n"},
         false,
         {{u"Syntax error in 30 受"_s + kStamp, true}},
         ""},
        {"line starting with the apostrophe",
         {"'\xE6\x97\xA5\xE6\x9C\xAC 1\r\n"},
         false,
         {{u"'日本 1"_s}},
         ""},
        {"comment is never an error report",
         {"' Syntax error\r\n"},
         false,
         {{u"' Syntax error"_s}},
         ""},
        {"ERROR alone is stamped, stops nothing",
         {"ERROR\r\n"},
         false,
         {{u"ERROR"_s + kStamp}},
         ""},
        {"error after a space is stamped and stops",
         {"Syntax error in 20\r\n"},
         false,
         {{u"Syntax error in 20"_s + kStamp, true}},
         ""},
        {"upper-case report after a space stops nothing",
         {"Syntax ERROR\r\n"},
         false,
         {{u"Syntax ERROR"_s + kStamp}},
         ""},
        {"program line with error is neither",
         {"20 PRINT \"syntax error\"\r\n"},
         false,
         {{u"20 PRINT \"syntax error\""_s}},
         ""},
        {"invalid UTF-8 in a comment",
         {"20 '\xFF\xFE x\r\n"},
         false,
         {{u"20 '\uFFFD\uFFFD x"_s}},
         ""},
    };
    // Each case gets a fresh assembler, so nothing pending carries over between cases.
    for (const Case& c : cases) {
        ReceiveAssembler assembler = fixedClockAssembler();
        EXPECT_EQ(receiveAll(assembler, c.blocks, c.sendFlag), c.console) << c.name;
        EXPECT_EQ(assembler.rxBytes(), c.pending) << c.name;
        // rxLine reads the pending bytes one character per byte, as the Latin-1 comparison
        // requires.
        EXPECT_EQ(assembler.rxLine(), QString::fromLatin1(c.pending)) << c.name;
    }
}

TEST(ReceiveAssembler, CommentCutInsideACharacterShowsReplacementCharacters) {
    ReceiveAssembler assembler = fixedClockAssembler();
    const std::vector<Shown> console = receiveAll(assembler, {"10 '\xE3\x82\r\n"});
    ASSERT_EQ(console.size(), 1u);
    const QString& text = console[0].text;
    ASSERT_TRUE(text.startsWith(u"10 '"_s));
    // The number of replacement characters is left open; the test only requires at least one, and
    // nothing else, after the apostrophe.
    ASSERT_GT(text.size(), 4);
    for (qsizetype i = 4; i < text.size(); ++i)
        EXPECT_EQ(text[i], QChar(QChar::ReplacementCharacter));
}

// The error stop comes before the rest of the block is handled.
TEST(ReceiveAssembler, FeedStopsRightAfterAShownLine) {
    ReceiveAssembler assembler = fixedClockAssembler();
    const QByteArray block = "\r\nSyntax error\r\n10 A=1\r\n";
    std::optional<ReceivedLine> line;
    // The leading CR LF is an empty line and shows nothing. The 15 bytes reach through the CR that
    // ends the 12-byte report, and the LF after it is left for the next call.
    EXPECT_EQ(assembler.feed(block.constData(), block.size(), &line), 15);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->stopsWork);

    // The 8 bytes are the skipped LF, "10 A=1" and its CR; the final LF is still unconsumed.
    EXPECT_EQ(assembler.feed(block.constData() + 15, block.size() - 15, &line), 8);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, u"10 A=1"_s);
}

// Pieces are 4096 bytes, so 10000 bytes give two full pieces and 10000 - 8192 = 1808 pending
// bytes, which only the final CR LF releases.
TEST(ReceiveAssembler, LongLineIsCutIntoPiecesOfTheRawCapacity) {
    ReceiveAssembler assembler = fixedClockAssembler();
    QByteArray block(10000, 'x');
    // Marks the first byte of each of the first two pieces, so a cut in the wrong place shows in
    // the text.
    block[0] = 'A';
    block[4096] = 'B';
    std::vector<Shown> console;
    // Small and large blocks alike: the pending bytes never pass the raw store.
    for (qsizetype at = 0; at < block.size(); at += 1000) {
        receiveBlock(assembler, block.mid(at, 1000), false, console);
        EXPECT_LE(assembler.rxByteCount(), ReceiveAssembler::kRawCapacity);
    }
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0].text, QString::fromLatin1(block.left(4096)));
    EXPECT_EQ(console[1].text, QString::fromLatin1(block.mid(4096, 4096)));
    EXPECT_EQ(assembler.rxByteCount(), 10000 - 2 * 4096);

    receiveBlock(assembler, "\r\n", false, console);
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[2].text, QString::fromLatin1(block.mid(8192)));
}

// A piece that fills up exactly before CR LF must not let that line end produce an extra empty
// line.
TEST(ReceiveAssembler, PieceEndingRightBeforeALineEndGivesNoEmptyLine) {
    ReceiveAssembler assembler = fixedClockAssembler();
    const QByteArray block = QByteArray(4096, 'y') + "\r\n>";
    EXPECT_EQ(receiveAll(assembler, {block}),
              (std::vector<Shown>{{QString(4096, u'y')}, {u">"_s}}));
}

// clear drops the seven pending bytes, so the next line does not start with them.
TEST(ReceiveAssembler, ClearDropsThePendingLine) {
    ReceiveAssembler assembler = fixedClockAssembler();
    EXPECT_TRUE(receiveAll(assembler, {"partial"}).empty());
    EXPECT_EQ(assembler.rxByteCount(), 7);
    assembler.clear();
    EXPECT_EQ(assembler.rxByteCount(), 0);
    EXPECT_TRUE(assembler.rxLine().isEmpty());
    EXPECT_EQ(receiveAll(assembler, {"next\r\n"}), (std::vector<Shown>{{u"next"_s}}));
}

TEST(ReceiveAssembler, ErrorStampAndStopMessage) {
    EXPECT_EQ(errorStamp(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58, 7))),
              u" (2025/12/31 23:59:58.007)"_s);
    // Without the flag the text is returned unchanged; with it, a second sentence joined by CR is
    // added.
    EXPECT_EQ(errorStopMessage(u"Syntax error"_s, false), u"Syntax error"_s);
    EXPECT_EQ(errorStopMessage(u"Syntax error"_s, true), u"Syntax error\r送信を中止しました．"_s);
}

// Which reading wins for the text outside a comment.
TEST(ModuleText, ReadAsWritten) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString shown;
    };
    const Case cases[] = {
        {"ASCII", "10 PRINT 1", u"10 PRINT 1"_s},
        {"UTF-8", "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF", u"こんにちは"_s},
        {"code page", "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD", u"こんにちは"_s},
        {"half-width katakana in the code page", "\xB1\xB2\xB3", u"ｱｲｳ"_s},
        {"valid in both: UTF-8 wins", "\xC3\xBD", u"\u00FD"_s},
        {"code page lead byte cut off", "A\x82", u"A\u0082"_s},
        {"stray bytes: one character each", "\x82 \xFF", u"\u0082 \u00FF"_s},
        {"code page around a control code", "\x82\xA0\x1A\x82\xA2", u"あ\x1Aい"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(moduleText(c.bytes)), utf8(c.shown)) << c.name;
}

// The comment after the apostrophe is read on its own, whatever the part before it was read as.
// Valid UTF-8 is kept, the code page is used otherwise, a UTF-8 sequence cut at the end becomes
// replacement characters, and trailing blanks are dropped.
TEST(ModuleText, CommentIsReadAsItWasSentWhateverThePartBeforeIt) {
    struct Case {
        const char* name;
        QByteArray line;
        QString shown;
    };
    const Case cases[] = {
        {"no comment", "10 PRINT \"\x82\xA0\"", u"10 PRINT \"あ\""_s},
        {"UTF-8 both sides", "10 PRINT \"\xE3\x81\x82\" '\xE3\x81\x84 \t",
         u"10 PRINT \"あ\" 'い"_s},
        {"code page before, UTF-8 comment", "10 PRINT \"\x82\xA0\" '\xE3\x81\x84",
         u"10 PRINT \"あ\" 'い"_s},
        // A line typed at the console goes in the code page, its comment too.
        {"code page comment", "10 A=1 '\x82\xA0 ", u"10 A=1 'あ"_s},
        {"typed comment line", "560 '\x8D\x73 46", u"560 '行 46"_s},
        {"UTF-8 comment cut inside a character", "10 A=1 '\xE3\x81\x82\xE3\x82",
         u"10 A=1 'あ\uFFFD\uFFFD"_s},
        {"apostrophe first", "'\xE3\x81\x84", u"'い"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(moduleLineText(c.line)), utf8(c.shown)) << c.name;
}
