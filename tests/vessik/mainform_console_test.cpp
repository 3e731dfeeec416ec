/*
 * Tests the main form's console against the far end of its serial line. Received bytes become
 * console lines. Enter sends the caret line. An error line ends the running work. Buttons and the
 * command box send their bytes with the chosen line end. The tests also cover command list files,
 * floods of garbage, and leading from console lines to the editor. startOpen starts the form with
 * the port open and start leaves it closed. Looping cases close the form and drain the far end, so
 * each case begins on an empty pipe. One test runs the whole path to a simulated module over a
 * pseudo-terminal.
 */
#include "mainformfixture.h"
#include "simprocess.h"
#include <vessik/bytemonitorpane.h>

#include <core/device/commanditems.h>
#include <ui/bytegridview.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/consoleview.h>
#include <ui/statuspanels.h>
#include <vessik/comboitems.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the console and the far end for the tests below; every wait is bounded by waitUntil, so a
// missing line fails rather than hangs.
class ConsoleTest : public MainFormTest {
protected:
    // The console's lines; the fresh line the caret is put on below them is not one.
    QStringList consoleLines() const {
        // Text ending in a line break splits with a last empty string: "10 PRINT 1\n" gives ["10
        // PRINT 1", ""], and the empty one is dropped.
        QStringList lines = console()->toPlainText().split(u'\n');
        // The size check keeps an empty console as one empty line, so callers' last() always has
        // an element.
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The caret stands at the start of an empty last line.
    bool caretOnAFreshLine() const {
        const ConsolePlace caret = console()->caret();
        // Requiring a line above means an empty console's only line never counts as a fresh line
        // under received text.
        return caret.line == console()->blockCount() - 1 &&
               console()->lineText(caret.line).isEmpty() && caret.line > 0;
    }

    // What the module end has received once it stops growing.
    QByteArray sent(const QByteArray& expected) {
        // readAvailable drains the far end, so bytes are added up across polls.
        QByteArray got;
        waitUntil([&] {
            got += far.readAvailable();
            // Stops once at least as many bytes as expected arrived; extra bytes then show as a
            // mismatch, and on a timeout the partial bytes are returned and fail the comparison.
            return got.size() >= expected.size();
        });
        return got;
    }

    void receive(const QByteArray& bytes, const QString& lastLine) {
        // Fails at once if the write fails, and prints the whole console if the awaited last line
        // never shows.
        ASSERT_TRUE(far.write(bytes));
        ASSERT_TRUE(waitUntil([&] { return consoleLines().last() == lastLine; }))
            << console()->toPlainText().toStdString();
    }
};

TEST_F(ConsoleTest, ReceivedLinesAndPromptsBecomeConsoleLines) {
    startOpen();
    // The prompt has no line end, so it stays the last line with the caret after it.
    receive("10 PRINT 1\r\n>", u">"_s);
    EXPECT_EQ(consoleLines(), QStringList({u"10 PRINT 1"_s, u">"_s}));
    EXPECT_EQ(console()->caretPosition(), console()->toPlainText().size())
        << "the caret stands right after the prompt";

    // A prompt followed by a blank waits for more; the next line end finishes it.
    receive("> ", u">"_s);
    receive("\r\n20 A=1 'コメント\r\n", u"20 A=1 'コメント"_s);
    // The first prompt stays a line of its own; the second, with its blank, is ended by the line
    // break that follows it.
    EXPECT_EQ(consoleLines().mid(1), QStringList({u">"_s, u"> "_s, u"20 A=1 'コメント"_s}));
    EXPECT_TRUE(caretOnAFreshLine()) << "a command typed next never joins the line";
}

// Typing on the fresh line while the module goes on talking: its lines go above what is typed,
// and Enter sends only that.
TEST_F(ConsoleTest, WhatIsTypedStaysBelowLinesThatArriveMeanwhile) {
    startOpen();
    // Bytes the console must show as the expected text, so the line arrives ended and the caret
    // moves to a fresh line.
    receive("10 PRINT \"\x82\xB1\x82\xF1\"\r\n", u"10 PRINT \"こん\""_s);
    ASSERT_TRUE(caretOnAFreshLine());
    console()->setFocus();
    QTest::keyClicks(console(), u"RU"_s);
    // These arrive while "RU" is half typed; the check below shows them placed above it, not
    // joined to it.
    ASSERT_TRUE(far.write("\xE5\x8F\x97\xE4\xBF\xA1\r\n"));
    ASSERT_TRUE(waitUntil([&] { return consoleLines().contains(u"受信"_s); }));
    EXPECT_EQ(consoleLines(), QStringList({u"10 PRINT \"こん\""_s, u"受信"_s, u"RU"_s}));
    QTest::keyClicks(console(), u"N"_s);
    QTest::keyClick(console(), Qt::Key_Return);
    EXPECT_EQ(sent("RUN\r\n"), QByteArray("RUN\r\n"));
    // The sent line leaves the console, so only the received lines remain.
    EXPECT_EQ(consoleLines(), QStringList({u"10 PRINT \"こん\""_s, u"受信"_s}));
}

TEST_F(ConsoleTest, AnErrorLineStopsWorkAndIsShownOnce) {
    struct Case {
        const char* name;
        bool messageOption;
        bool sending;
        QStringList messages;
    };
    // The parenthesised stamp is what the fixed clock set below produces; the console line and the
    // message box both carry it.
    const QString line = u"Syntax error in 20 (2026/12/01 09:08:07.006)"_s;
    const Case cases[] = {
        {"while idle", true, false, {line}},
        {"while sending", true, true, {line + u"\r送信を中止しました．"_s}},
        {"message option off", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessik_MainForm& f = startOpen();
        f.session().setClock([] { return QDateTime(QDate(2026, 12, 1), QTime(9, 8, 7, 6)); });
        (c.messageOption ? child<QAction>(u"N43"_s) : child<QAction>(u"N44"_s))->trigger();
        // A dialogue waits for the module ("Load LIST" woke it), with a transfer's flags when
        // sending.
        child<QPushButton>(u"SpeedButton10"_s)->click();
        ASSERT_TRUE(f.session().dialogueUnderWay());
        if (c.sending) {
            // Raises the transfer and sending flags so the checks can show that the error clears
            // them.
            f.session().beginTransfer();
            f.session().beginSendingLines();
        }
        // Puts the button caption and progress label in the state a running send shows, so their
        // reset is visible below.
        child<QPushButton>(u"SpeedButton4"_s)->setText(u"送信を中止"_s);
        child<QLabel>(u"Label3"_s)->setText(u"3 / 10"_s);
        // Only the box raised by the error counts.
        boxes.messages.clear();

        ASSERT_TRUE(far.write("Syntax error in 20\r\n"));
        ASSERT_TRUE(waitUntil([&] { return !f.session().dialogueUnderWay(); }));
        EXPECT_EQ(consoleLines().last(), line);
        EXPECT_EQ(boxes.messages, c.messages);
        // After the error both flags are down, the timer stops, the button reads "送信" again, the
        // panel turns green and the progress label is empty.
        EXPECT_FALSE(f.session().flags().sendFlag);
        EXPECT_FALSE(f.session().flags().transferFlag);
        EXPECT_FALSE(child<QTimer>(u"Timer1"_s)->isActive());
        EXPECT_EQ(child<QPushButton>(u"SpeedButton4"_s)->text(), u"送信"_s);
        EXPECT_EQ(child<ColourPanel>(u"Panel2"_s)->colour(), QColor(Qt::green));
        EXPECT_TRUE(child<QLabel>(u"Label3"_s)->text().isEmpty());
        closeForm();
    }
}

TEST_F(ConsoleTest, EnterSendsTheCaretLine) {
    struct Case {
        const char* name;
        bool testMode;
        QString typed;
        QByteArray bytes;
        bool lineStays;
        bool listFlag;
        QString firstCell; // what the grid's first sent cell shows
    };
    // A typed prompt is stripped and LIST sets the list flag, keeping the listing out of the grid.
    // "OK" sends only the line end. In test mode <STX> and <ETX> become bytes 0x02 and 0x03 and
    // the line stays, while "A<1" is no token and goes as typed.
    const Case cases[] = {
        {"a command after the prompt", false, u">LIST"_s, "LIST\r\n", false, true, QString()},
        {"the acknowledgement", false, u"OK"_s, "\r\n", false, false, u"0D"_s},
        {"tokens in test mode", true, u"<STX>A<ETX>"_s,
         "\x02"
         "A\x03\r\n",
         true, false, u"02"_s},
        {"a comparison in test mode", true, u"A<1 OR B>2"_s, "A<1 OR B>2\r\n", true, false,
         u"41"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessik_MainForm& f = startOpen();
        child<QCheckBox>(u"CheckBox4"_s)->setChecked(c.testMode);
        // Old text in the monitor shows whether a send replaced it; for LIST cell (0, 0) ends
        // empty.
        f.byteMonitor().showSentText(u"old"_s);
        console()->setPlainText(u"earlier"_s);
        // The leading break puts the typed text on the line under "earlier", which must survive
        // the send.
        enterLine(u"\n"_s + c.typed);
        EXPECT_EQ(sent(c.bytes), c.bytes);
        const QStringList expected =
            c.lineStays ? QStringList({u"earlier"_s, c.typed}) : QStringList({u"earlier"_s});
        EXPECT_EQ(consoleLines(), expected);
        EXPECT_EQ(f.session().flags().listFlag, c.listFlag);
        EXPECT_EQ(f.session().monitor().cellText(0, 0), c.firstCell) << "a listing stays out";
        closeForm();
        // Drains what the far end still holds, so the next case's sent() starts clean.
        far.readAvailable();
    }
}

TEST_F(ConsoleTest, EnterWithThePortClosedOnlyEditsTheConsole) {
    start();
    console()->setPlainText(u"LIST"_s);
    // With the port closed, Enter still removes the caret line but nothing reaches the far end.
    enterLine(QString());
    EXPECT_EQ(console()->toPlainText(), QString());
    EXPECT_TRUE(far.readAvailable().isEmpty());
}

TEST_F(ConsoleTest, ControlCharacterItemsInsertTheirTokenAtTheCaret) {
    start();
    console()->setPlainText(u"first\nAB"_s);
    console()->setCaret({1, 1}); // between A and B
    // The CR+LF item inserts two tokens and leaves the caret after them, so the STX token lands
    // after <$0A>.
    child<QAction>(u"CRLF0D0A1"_s)->trigger();
    EXPECT_EQ(console()->toPlainText(), u"first\nA<$0D><$0A>B"_s);
    child<QAction>(u"STX021"_s)->trigger();
    EXPECT_EQ(console()->toPlainText(), u"first\nA<$0D><$0A><$02>B"_s);
}

TEST_F(ConsoleTest, ClearEmptiesConsoleGridAndPendingLine) {
    TVessik_MainForm& f = startOpen();
    receive("OLD LINE\r\n", u"OLD LINE"_s);
    // Without a line end these 7 bytes wait in the receiver; clearing must drop them, or "new"
    // would arrive as "partialnew".
    ASSERT_TRUE(far.write("partial"));
    ASSERT_TRUE(waitUntil([&] { return f.session().receiver().rxByteCount() == 7; }));
    child<QAction>(u"N31"_s)->trigger();
    EXPECT_EQ(console()->toPlainText(), QString());
    // -1 means no column of the grid is used.
    EXPECT_EQ(f.session().monitor().lastUsedColumn(), -1);
    receive("new\r\n", u"new"_s);
    EXPECT_EQ(consoleLines(), QStringList({u"new"_s}));
}

TEST_F(ConsoleTest, ButtonsAndCommandBoxSendTheirBytes) {
    struct Case {
        const char* name;
        bool cr;
        bool crlf;
        QByteArray reset;
        QByteArray list;
    };
    const Case cases[] = {
        {"CR+LF", false, true, "RESET\r\n", "LIST\r\n"},
        {"CR", true, false, "RESET\r", "LIST\r"},
        {"no line end", false, false, "RESET", "LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessik_MainForm& f = startOpen();
        // CheckBox2 adds CR and CheckBox3 adds CR+LF; with both off the commands go bare.
        child<QCheckBox>(u"CheckBox2"_s)->setChecked(c.cr);
        child<QCheckBox>(u"CheckBox3"_s)->setChecked(c.crlf);
        // A running listing lets the check below show that the ETX button ends it.
        f.session().beginListing();

        child<QPushButton>(u"SpeedButton7"_s)->click();
        // The ETX byte goes alone whatever the line-end setting, and row 1 of the grid names it.
        EXPECT_EQ(sent("\x03"), QByteArray("\x03"));
        EXPECT_FALSE(f.session().flags().listFlag);
        EXPECT_EQ(f.session().monitor().cellText(1, 0), u"ETX"_s);

        child<QPushButton>(u"SpeedButton9"_s)->click();
        EXPECT_EQ(sent(c.reset), c.reset);

        auto* commands = child<QComboBox>(u"ComboBox3"_s);
        const int separator = commands->findText(u"-----"_s);
        commands->setCurrentIndex(separator);
        // Activating the separator must send nothing; the next sent() would otherwise hold its
        // bytes before LIST.
        Q_EMIT commands->activated(separator);
        const int list = commands->findText(u"LIST"_s, Qt::MatchStartsWith);
        commands->setCurrentIndex(list);
        Q_EMIT commands->activated(list);
        EXPECT_EQ(sent(c.list), c.list) << "the separator sent nothing";
        EXPECT_TRUE(f.session().flags().listFlag);
        closeForm();
        far.readAvailable();
    }
}

TEST_F(ConsoleTest, CommandBoxWithThePortClosedSendsNothing) {
    start();
    auto* commands = child<QComboBox>(u"ComboBox3"_s);
    const int list = commands->findText(u"LIST"_s, Qt::MatchStartsWith);
    commands->setCurrentIndex(list);
    Q_EMIT commands->activated(list);
    // With the port closed the box drops its selection and the far end gets nothing.
    EXPECT_EQ(commands->currentIndex(), -1);
    EXPECT_TRUE(far.readAvailable().isEmpty());
}

TEST_F(ConsoleTest, ACommandListFileReplacesTheBuiltInItems) {
    QFile file(folder.filePath(u"Vessik_CommandList.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBFRUN,LIST (実行して表示)\r\n---\r\n");
    file.close();
    startOpen();
    auto* commands = child<QComboBox>(u"ComboBox3"_s);
    // Reading the file keeps exactly its own items in its order.
    EXPECT_EQ(itemsOf(commands), QStringList({u"RUN,LIST (実行して表示)"_s, u"---"_s}));
    commands->setCurrentIndex(0);
    Q_EMIT commands->activated(0);
    // A comma splits an item into commands sent in turn, each with CR+LF; the text in parentheses
    // is not sent.
    EXPECT_EQ(sent("RUN\r\nLIST\r\n"), QByteArray("RUN\r\nLIST\r\n"));
}

// A directory stands in for a file that exists but cannot be read, even by root.
TEST_F(ConsoleTest, ACommandListThatCannotBeReadKeepsTheBuiltInItems) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Vessik_CommandList.txt"_s));
    start();
    EXPECT_EQ(itemsOf(child<QComboBox>(u"ComboBox3"_s)), builtInCommandItems());
    // The failure is told in exactly one box, and the built-in items stay.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(
        boxes.messages.first().startsWith(u"コマンドリストファイルを読み込めませんでした．\r"_s));
}

// Whatever the far end sends, the window keeps going with bounded memory.
TEST_F(ConsoleTest, FloodsAndGarbageLeaveTheWindowUsable) {
    TVessik_MainForm& f = startOpen();
    // One MiB of random bytes from a fixed seed, so a failing run can be repeated.
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    // A flood of garbage may hold error lines; their boxes are scripted.
    const QByteArray endless(1 << 20, 'x');
    // The terminal takes what its buffer holds; the window drains it meanwhile.
    auto writeAll = [&](const QByteArray& block) {
        // writeSome may take only part of a block, so the offset advances by what it took; each
        // block has 20 seconds.
        qsizetype written = 0;
        return waitUntil(
            [&] {
                written += far.writeSome(block.mid(written));
                return written == block.size();
            },
            20000);
    };
    ASSERT_TRUE(writeAll(noise));
    ASSERT_TRUE(writeAll(endless));
    ASSERT_TRUE(writeAll("\r\nEND\r\n"));
    ASSERT_TRUE(waitUntil([&] { return consoleLines().last() == u"END"_s; }, 20000));
    // The receiver's pending bytes stay at most 4096 even after a MiB without a line end.
    EXPECT_LE(f.session().receiver().rxByteCount(), 4096);
    for (const QString& line : consoleLines())
        EXPECT_LE(line.size(), 4096 + 40) << "a line without an end is cut, not grown";

    // A half line and then a closed far end: the form must notice the loss, close the port and put
    // the button back to OPEN.
    far.write("half a li");
    far.closeMaster();
    EXPECT_TRUE(
        waitUntil([&] { return child<QPushButton>(u"SpeedButton1"_s)->text() == u"OPEN"_s; }));
    EXPECT_FALSE(f.session().isOpen());
}

// The whole road through a real serial line to the simulated module's program.
TEST_F(ConsoleTest, TalksToTheSimulatedModuleOverAPseudoTerminal) {
    SimProcess sim;
    // The simulator returns the device path of its pseudo-terminal, which must be under /dev/.
    const QString path = sim.start({u"--sn"_s, u"D1-424242"_s});
    ASSERT_TRUE(path.startsWith(u"/dev/"_s)) << path.toStdString();
    TVessik_MainForm& f = startWithPort(path);
    child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(entryOf(path));
    child<QPushButton>(u"SpeedButton1"_s)->click();
    ASSERT_TRUE(f.session().isOpen());

    enterLine(u"10 PRINT \"HI\""_s);
    ASSERT_TRUE(waitUntil([&] { return consoleLines().last() == u">"_s; }));
    enterLine(u"LIST"_s);
    EXPECT_TRUE(f.session().flags().listFlag);
    // A listing ends with one line holding " bytes]"; waiting for it means the whole listing
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return consoleLines().filter(u" bytes]"_s).size() == 1; }))
        << console()->toPlainText().toStdString();
    EXPECT_TRUE(consoleLines().contains(u"10 PRINT \"HI\""_s));
    EXPECT_EQ(f.session().monitor().lastUsedColumn(), -1) << "the listing stays out of the grid";

    child<QPushButton>(u"SpeedButton7"_s)->click();
    EXPECT_EQ(f.session().monitor().cellText(1, 0), u"ETX"_s);

    // An unknown word makes the module report a syntax error, shown once in a box stamped with the
    // time.
    enterLine(u"20 FROB 1"_s);
    ASSERT_TRUE(waitUntil([&] { return !boxes.messages.isEmpty(); }))
        << console()->toPlainText().toStdString();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(u"Syntax error in 20 (20"_s))
        << "stamped: " << boxes.messages.first().toStdString();
    EXPECT_FALSE(f.session().dialogueUnderWay());

    // The user types at the prompt once it shows.
    ASSERT_TRUE(waitUntil([&] { return consoleLines().last() == u">"_s; }));
    child<QCheckBox>(u"CheckBox4"_s)->setChecked(true);
    enterLine(u"<STX>A<ETX>"_s);
    // Row 0 of the grid holds each sent byte in hexadecimal and row 1 its name; cell (1, 3)
    // reading CR means the line end went out.
    ASSERT_TRUE(waitUntil([&] { return f.session().monitor().cellText(1, 3) == u"CR"_s; }));
    EXPECT_EQ(f.session().monitor().copyText({0, 0, 4, 0}, ByteMonitor::CopyForm::Hexadecimal),
              u"02\t41\t03\t0D\t0A\r\n"_s);
}

} // namespace

// A line of the console that names a program line leads the editor's caret to it: the module's
// error reports and the lines of a comparison, by a double-click or the context menu's item.
TEST_F(ConsoleTest, LinesThatNameAProgramLineLeadToIt) {
    startOpen();
    auto* editor = child<CodeEditor>(u"SynEdit1"_s);
    editor->setText(u"10 PRINT \"温度\"\r\n20 GOTO 99\r\n30 END"_s);
    ASSERT_TRUE(far.write("Undefined line in 20\r\n"));
    ASSERT_TRUE(
        waitUntil([&] { return consoleLines().last().startsWith(u"Undefined line in 20"_s); }));
    const qsizetype report = consoleLines().size() - 1;
    Q_EMIT console()->lineDoubleClicked(report);
    int line = -1, index = -1;
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);

    editor->setCursorPosition(0, 0);
    QMenu& menu = *child<QMenu>(u"PopupMenu1"_s);
    auto* goTo = child<QAction>(u"ConsoleGoToLine"_s);
    const QPoint onReport(4, console()->viewport()->fontMetrics().lineSpacing() * int(report) + 3);
    Q_EMIT console()->customContextMenuRequested(onReport);
    EXPECT_EQ(console()->lineUnder(onReport), report);
    EXPECT_TRUE(goTo->isEnabled());
    goTo->trigger();
    menu.hide();
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);

    // A line that names none, and a number the editor lacks.
    Q_EMIT console()->customContextMenuRequested(QPoint(4, 3));
    // The top row names a program line only if it is the report itself, and the menu item is
    // enabled just then.
    EXPECT_EQ(goTo->isEnabled(), console()->lineUnder(QPoint(4, 3)) == report);
    menu.hide();
    ASSERT_TRUE(far.write("Syntax error in 99\r\n"));
    ASSERT_TRUE(
        waitUntil([&] { return consoleLines().last().startsWith(u"Syntax error in 99"_s); }));
    // No editor line starts with 99, so the caret stays and the status bar says so.
    Q_EMIT console()->lineDoubleClicked(consoleLines().size() - 1);
    EXPECT_EQ(child<StatusPanels>(QString())->panel(2)->text(),
              u"行 99 はエディターにありません"_s);
}
