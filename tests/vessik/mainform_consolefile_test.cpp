#include "eventwait.h"
#include "mainformfixture.h"
#include "scripteddialogs.h"
#include "scriptedfiledialogs.h"

#include <core/console/consolelog.h>
#include <ui/codeeditor.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The console keeps what it shows: saved, logged as it arrives, searched.
class ConsoleFileTest : public MainFormTest {
protected:
    // The module sends lines; true once the console shows the last of them.
    bool arrive(const QByteArray& bytes, const QString& last) {
        far.write(bytes);
        // A line the module ended has the fresh line for typing below it; a prompt has not.
        return waitUntil([&] {
            const QString text = console()->toPlainText();
            return text.endsWith(last) || text.endsWith(last + u'\n');
        });
    }
    QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScriptedFileDialogs files;
    ScriptedEditorDialogs dialogs;
};

QStringList logTexts(const QByteArray& log) {
    QStringList texts;
    for (const QByteArray& line : log.split('\n')) {
        if (!line.isEmpty())
            texts << QString::fromUtf8(line).section(u'\t', 1);
    }
    return texts;
}

} // namespace

TEST_F(ConsoleFileTest, SavesTheConsoleAsUtf8) {
    startOpen();
    // A string in the code page, a comment in UTF-8: both are saved as the Japanese they are.
    ASSERT_TRUE(arrive("10 PRINT \"\x8e\xf3\" ' \xe8\xa1\x8c\r\n>", u">"_s));
    const QString path = folder.filePath(u"console.txt"_s);
    files.consoleAnswers << path;
    child<QAction>(u"ConsoleSave"_s)->trigger();
    EXPECT_TRUE(files.consoleNames.last().startsWith(u"Vessik-console-"_s));
    const QByteArray saved("10 PRINT \"\xe5\x8f\x97\" ' \xe8\xa1\x8c\n>\n");
    EXPECT_EQ(contentsOf(path), saved);
    // Saving over it asks first; No keeps the file.
    files.consoleAnswers << path;
    boxes.answers << MessageBoxes::Answer::No;
    ASSERT_TRUE(arrive("A\r\n", u"A"_s));
    child<QAction>(u"ConsoleSave"_s)->trigger();
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(contentsOf(path), saved);
}

TEST_F(ConsoleFileTest, LogsEveryLineInOrderWithItsTime) {
    startOpen();
    const QString path = folder.filePath(u"field.log"_s);
    files.logAnswers << path;
    auto* log = child<QAction>(u"ConsoleLog"_s);
    log->trigger();
    EXPECT_EQ(log->text(), kStopLogCaption);
    // A flood of numbered lines in small pieces: each is in the log, in order, already on disk.
    QByteArray flood;
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        flood += "LINE " + QByteArray::number(i) + "\r\n";
        expected << u"LINE %1"_s.arg(i);
    }
    qsizetype written = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            written += far.writeSome(flood.mid(written, 700));
            return logTexts(contentsOf(path)).size() == 2000;
        },
        20000));
    EXPECT_EQ(logTexts(contentsOf(path)), expected);
    const QByteArray first = contentsOf(path).left(24);
    EXPECT_TRUE(
        QDateTime::fromString(QString::fromLatin1(first.left(23)), u"yyyy-MM-dd HH:mm:ss.zzz"_s)
            .isValid())
        << first.toStdString();
    // Stopped, nothing more is written; started again, the log goes on where it was.
    log->trigger();
    EXPECT_EQ(log->text(), kStartLogCaption);
    ASSERT_TRUE(arrive("UNLOGGED\r\n", u"UNLOGGED"_s));
    files.logAnswers << path;
    log->trigger();
    ASSERT_TRUE(arrive("AGAIN \x8e\xf3\x90\x4d\r\n", u"AGAIN 受信"_s));
    EXPECT_EQ(logTexts(contentsOf(path)).mid(2000), QStringList{u"AGAIN 受信"_s});
}

TEST_F(ConsoleFileTest, ALogThatCannotBeWrittenIsReported) {
    startOpen();
    files.logAnswers << folder.filePath(u"no/such/folder/x.log"_s);
    child<QAction>(u"ConsoleLog"_s)->trigger();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].startsWith(u"ログファイルを開けませんでした"_s));
    EXPECT_EQ(child<QAction>(u"ConsoleLog"_s)->text(), kStartLogCaption);
}

// With the console focused, the search and F3 run there and leave the editor alone.
TEST_F(ConsoleFileTest, FindRunsInTheFocusedConsole) {
    startOpen();
    ASSERT_TRUE(arrive("OK\r\nSN D1-1\r\nOK\r\nsn D1-2\r\n", u"sn D1-2"_s));
    auto* editor = child<CodeEditor>(u"SynEdit1"_s);
    editor->setText(u"SN IN THE EDITOR"_s);
    console()->setFocus();
    console()->moveCursor(QTextCursor::Start);
    SearchSettings find;
    find.searchText = u"SN"_s;
    find.matchCase = true;
    dialogs.searchAnswers << find;
    child<QAction>(u"N34"_s)->trigger();
    EXPECT_EQ(console()->selectedText(), u"SN"_s);
    EXPECT_EQ(console()->caret().line, 1);
    EXPECT_FALSE(editor->hasSelectedText());
    // F3: no further match in that case; the beep and "Text not found".
    child<QAction>(u"SearchNextExecute"_s)->trigger();
    EXPECT_EQ(child<QLabel>(u"StatusPanel2"_s)->text(), u"Text not found"_s);
    // Without match case, F3 finds the lower-case one after it.
    SearchSettings lower;
    lower.searchText = u"sn"_s;
    dialogs.searchAnswers << lower;
    child<QAction>(u"ConsoleFind"_s)->trigger();
    EXPECT_EQ(console()->caret().line, 3);
    // Nothing in the console is ever replaced.
    EXPECT_TRUE(console()->toPlainText().contains(u"sn D1-2"_s));
    // What the module printed in the code page is found as the Japanese it shows.
    ASSERT_TRUE(arrive("\x8e\xf3\x90\x4d OK\r\n", u"受信 OK"_s));
    console()->moveCursor(QTextCursor::Start);
    SearchSettings japanese;
    japanese.searchText = u"受信"_s;
    dialogs.searchAnswers << japanese;
    child<QAction>(u"ConsoleFind"_s)->trigger();
    EXPECT_EQ(console()->selectedText(), u"受信"_s);
}

// A module that talks for long: the box holds the latest lines, the session file the rest, and
// the save and the search still see every line of the session.
TEST_F(ConsoleFileTest, LinesBeyondThoseHeldAreKeptForTheSaveAndTheSearch) {
    startOpen();
    dialogs.heldLinesAnswers << 100;
    child<QAction>(u"ConsoleHeldLines"_s)->trigger();
    ASSERT_EQ(dialogs.heldLinesRequests, std::vector<int>{100'000});
    QByteArray stream;
    QByteArray expected;
    for (int n = 0; n < 250; ++n) {
        const QByteArray line = n == 42 ? "\x8e\xf3\x90\x4d 42" : QByteArray::number(n) + ", 7";
        stream += line + "\r\n";
        expected += (n == 42 ? QByteArray("受信 42") : line) + '\n';
    }
    ASSERT_TRUE(arrive(stream, u"249, 7"_s));
    EXPECT_EQ(console()->blockCount(), 101) << "100 lines and the fresh line";
    EXPECT_EQ(console()->lineText(0), u"150, 7"_s);

    const QString path = folder.filePath(u"all.txt"_s);
    files.consoleAnswers << path;
    child<QAction>(u"ConsoleSave"_s)->trigger();
    EXPECT_EQ(contentsOf(path), expected);

    // Found before the lines shown: the status bar says where, the next search goes on from it.
    console()->setFocus();
    console()->moveCursor(QTextCursor::Start);
    SearchSettings find;
    find.searchText = u"受信"_s;
    find.searchBackwards = true;
    dialogs.searchAnswers << find;
    child<QAction>(u"ConsoleFind"_s)->trigger();
    const QString found = child<QLabel>(u"StatusPanel2"_s)->text();
    EXPECT_TRUE(found.startsWith(u"表示されている行より前で見つかりました"_s))
        << found.toStdString();
    EXPECT_TRUE(found.endsWith(u": 受信 42"_s)) << found.toStdString();
    find.searchText = u", 7"_s;
    find.searchBackwards = false;
    dialogs.searchAnswers << find;
    child<QAction>(u"ConsoleFind"_s)->trigger();
    EXPECT_TRUE(child<QLabel>(u"StatusPanel2"_s)->text().endsWith(u": 43, 7"_s));

    // "クリア" forgets the file's lines too.
    child<QAction>(u"N31"_s)->trigger();
    ASSERT_TRUE(arrive("after\r\n", u"after"_s));
    files.consoleAnswers << folder.filePath(u"cleared.txt"_s);
    child<QAction>(u"ConsoleSave"_s)->trigger();
    EXPECT_EQ(contentsOf(folder.filePath(u"cleared.txt"_s)), QByteArray("after\n"));
    closeForm();
    EXPECT_TRUE(writtenSettings().contains("ConsoleLines=100"));
}
