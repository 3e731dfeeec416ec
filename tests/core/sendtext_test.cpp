/*
 * Tests how text becomes the bytes sent to a device and how a command is drawn from a box item or
 * a typed console line. sendBytes adds the line end that a LineEndChoice selects and encodes
 * characters through a code page. commandOfItem, consoleLineCommand and typedTextToSend decide the
 * text that goes to sendBytes, and isListCommand tells whether that text asks for a listing.
 */
#include <core/device/sendtext.h>

#include <rawbytes.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The expectations show the choices: this one ends with CR LF, kCr ends with CR alone, and kNone
// adds no line end.
constexpr LineEndChoice kCrLf{false, true};
constexpr LineEndChoice kCr{true, false};
constexpr LineEndChoice kNone{false, false};

} // namespace

// The bytes that go out for the common actions, under each line-end choice.
TEST(SendText, BytesOutForTheCommonActions) {
    struct Case {
        const char* action;
        QString text;
        QByteArray crlf;
        QByteArray cr;
        QByteArray none;
    };
    // ETX alone goes out bare under every choice, while an empty text still gets its line end. The
    // CR LF inside "RUN,LIST" stays under every choice, and only the end changes.
    const Case cases[] = {
        {"BREAK", QString(QChar(kEtx)), rawBytes("\x03"), rawBytes("\x03"), rawBytes("\x03")},
        {"RESET", u"RESET"_s, "RESET\r\n", "RESET\r", "RESET"},
        {"command box LIST", commandOfItem(u"LIST   (プログラムリスト表示)"_s).value(), "LIST\r\n",
         "LIST\r", "LIST"},
        {"command list RUN,LIST", commandOfItem(u"RUN,LIST"_s).value(), "RUN\r\nLIST\r\n",
         "RUN\r\nLIST\r", "RUN\r\nLIST"},
        {"empty text", QString(), "\r\n", "\r", ""},
        {"ETX with more text", u"\003A"_s, "\003A\r\n", "\003A\r", "\003A"},
        {"Japanese in CP932", u"PRINT \"表\""_s, "PRINT \"\x95\x5C\"\r\n", "PRINT \"\x95\x5C\"\r",
         "PRINT \"\x95\x5C\""},
        {"beyond the code page", u"'한"_s, "'?\r\n", "'?\r", "'?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sendBytes(c.text, kCrLf), c.crlf) << c.action;
        EXPECT_EQ(sendBytes(c.text, kCr), c.cr) << c.action;
        EXPECT_EQ(sendBytes(c.text, kNone), c.none) << c.action;
    }
}

TEST(SendText, CommandOfABoxItem) {
    struct Case {
        QString item;
        std::optional<QString> command;
        bool list;
    };
    // A separator or an item starting with "-" gives no command. A description alone gives an
    // empty command. A command keeps its inner spaces, "? SN" for example, and a comma becomes CR
    // LF.
    const Case cases[] = {
        {u"-----"_s, std::nullopt, false},
        {u"-LIST"_s, std::nullopt, false},
        {QString(), std::nullopt, false},
        {u"LIST   (プログラムリスト表示)"_s, u"LIST"_s, true},
        {u"EDIT 1 (エディットモード)"_s, u"EDIT 1"_s, false},
        {u"DELETE (プログラムリスト削除 行番号1 行番号2)"_s, u"DELETE"_s, false},
        {u"\tlist "_s, u"list"_s, true},
        {u"RUN,LIST"_s, u"RUN\r\nLIST"_s, false},
        {u"? SN (シリアル番号 (10桁))"_s, u"? SN"_s, false},
        {u"  (説明だけ)"_s, QString(), false},
    };
    for (const Case& c : cases) {
        const std::optional<QString> command = commandOfItem(c.item);
        EXPECT_EQ(command, c.command) << c.item.toStdString();
        // No command is checked as the empty text, which is not a listing.
        EXPECT_EQ(isListCommand(command.value_or(QString())), c.list) << c.item.toStdString();
    }
}

// Enter on a console line: what goes out and whether a listing is asked for.
TEST(SendText, TypedConsoleLines) {
    struct Case {
        QString line;
        bool testMode;
        QString sent;
        bool list;
    };
    // Leading prompt marks and spaces are stripped, at most two marks, so ">>>LIST" sends ">LIST",
    // which is not a listing. Test mode decodes the angle-bracket tokens but leaves comparisons
    // such as "<1 OR B>" as typed.
    const Case cases[] = {
        {u">LIST"_s, false, u"LIST"_s, true},
        {u"  >>list  "_s, false, u"list"_s, true},
        {u">>>LIST"_s, false, u">LIST"_s, false},
        {u">>10 PRINT 1"_s, false, u"10 PRINT 1"_s, false},
        {u"OK"_s, false, QString(), false},
        {u" OK\t"_s, false, QString(), false},
        // Only a line reading exactly OK is the acknowledgement; with the prompt before it, it goes
        // out as typed.
        {u"> OK"_s, false, u"OK"_s, false},
        {u"ＬＩＳＴ"_s, false, u"ＬＩＳＴ"_s, false},
        {u"<STX>A<ETX>"_s, false, u"<STX>A<ETX>"_s, false},
        {u"<STX>A<ETX>"_s, true, u"\002A\003"_s, false},
        {u">A<1 OR B>2"_s, true, u"A<1 OR B>2"_s, false},
        {u">PRINT \"<$41\""_s, true, u"PRINT \"<$41\""_s, false},
    };
    for (const Case& c : cases) {
        // The prompt is stripped first, and the tokens are decoded afterwards, only in test mode.
        const QString sent = typedTextToSend(consoleLineCommand(c.line), c.testMode);
        EXPECT_EQ(sent, c.sent) << c.line.toStdString();
        EXPECT_EQ(isListCommand(sent), c.list) << c.line.toStdString();
    }
}

TEST(SendText, TestModeTokensBecomeControlBytesBeforeTheLineEnd) {
    // Follows a typed line all the way to bytes, so the decoded tokens reach the encoder and the
    // line end comes after them.
    const auto out = [](const QString& line, LineEndChoice choice) {
        return sendBytes(typedTextToSend(consoleLineCommand(line), true), choice);
    };
    EXPECT_EQ(out(u"<STX>A<ETX>"_s, kCrLf), rawBytes("\002A\003\r\n"));
    EXPECT_EQ(out(u"<$0D><$0A>"_s, kCr), rawBytes("\r\n\r"));
    EXPECT_EQ(out(u"<DEL>"_s, kNone), rawBytes("~"));
    // From 128 up a token is a character, and the code page decides its bytes.
    EXPECT_EQ(out(u"<$3042>"_s, kNone), rawBytes("\x82\xA0"));
    EXPECT_EQ(out(u"<200>"_s, kNone), rawBytes("?"));
    // A line that decodes to ETX alone goes out as BREAK does, without a line end.
    EXPECT_EQ(out(u"<ETX>"_s, kCrLf), rawBytes("\x03"));
}
