#include "mainformfixture.h"
#include "simprocess.h"

#include <core/appinfo.h>
#include <core/device/transfertexts.h>
#include <session/devicesession.h>
#include <ui/codeeditor.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window on dalvo1-sim through a pseudo-terminal, as a user with the module on a cable.
class TransferTest : public MainFormTest {
protected:
    TVessik_MainForm& startOnSim(const QStringList& simArguments = {}) {
        const QString path = sim.start(simArguments);
        EXPECT_TRUE(path.startsWith(u"/dev/"_s)) << path.toStdString();
        startWithPort(path);
        child<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(entryOf(path));
        child<QPushButton>(u"SpeedButton1"_s)->click();
        EXPECT_TRUE(form->session().isOpen());
        return *form;
    }

    CodeEditor* editor() const { return child<CodeEditor>(u"SynEdit1"_s); }
    QPushButton* sendButton() const { return child<QPushButton>(u"SpeedButton4"_s); }

    // The transfer has ended one way or the other: the button reads "送信" again.
    bool idle(int timeoutMs = 20000) {
        return waitUntil(
            [&] {
                return !form->session().dialogueUnderWay() && sendButton()->text() == u"送信"_s;
            },
            timeoutMs);
    }

    // A checkable menu choice set as the user sets it: a click when it is not so already. The
    // choices are kept in the settings from one start to the next.
    void choose(const QString& name, bool on) {
        if (child<QAction>(name)->isChecked() != on)
            child<QAction>(name)->trigger();
    }

    SimProcess sim;
};

QStringList fortyLines() {
    QStringList lines;
    for (int n = 1; n <= 40; ++n)
        lines << u"%1 PRINT \"%1\" ' 行 %1 の説明"_s.arg(n * 10);
    // A string in Japanese goes in the code page and is listed back in it.
    lines << u"405 PRINT \"終わり\""_s << u"410 END"_s;
    return lines;
}

TEST_F(TransferTest, AProgramGoesUpAndComesBackAsItWasSent) {
    TVessik_MainForm& f = startOnSim();
    const QStringList program = fortyLines();
    editor()->setText(program.join(u"\r\n"_s));
    sendButton()->click();
    ASSERT_TRUE(idle()) << boxes.messages.join(u'|').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
    EXPECT_TRUE(child<QLabel>(u"Label3"_s)->text().isEmpty());

    // Read back: the listing replaces the editor text, once the typed text may go, and no file
    // is current.
    editor()->setText(u"something else"_s);
    boxes.answers << MessageBoxes::Answer::Yes << MessageBoxes::Answer::No;
    child<QPushButton>(u"SpeedButton10"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return !boxes.questions.isEmpty(); }, 20000))
        << child<ConsoleView>(u"Memo2"_s)->toPlainText().right(600).toStdString()
        << boxes.messages.join(u'|').toStdString();
    EXPECT_EQ(boxes.questions,
              QStringList({u"LIST を編集エリアにロードしますか？"_s, u"変更を保存しますか？"_s}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(editor()->text(), program.join(u"\r\n"_s));
    EXPECT_EQ(f.windowTitle(), applicationTitle());

    // And it runs.
    auto* console = child<ConsoleView>(u"Memo2"_s);
    f.session().sendString(u"RUN"_s);
    EXPECT_TRUE(waitUntil([&] { return console->toPlainText().split(u'\n').contains(u"400"_s); }))
        << console->toPlainText().right(200).toStdString();

    child<QPushButton>(u"SpeedButton8"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return !child<QLineEdit>(u"Edit2"_s)->text().isEmpty(); }));
    EXPECT_EQ(child<QLineEdit>(u"Edit2"_s)->text(), u"D1-000123"_s);
}

// A fault ends the transfer early, a row each: the module's options, the pacing and read-back
// chosen, the program, the one box (its whole text, or how it begins and ends), the note the
// console keeps of how far the transfer got, and the port afterwards. A row may go on from there.
TEST_F(TransferTest, AFaultEndsTheTransferWithItsBox) {
    struct Row {
        const char* name;
        QStringList simArguments;
        bool devicePaced;
        bool verify;
        QStringList program;
        QString box; // the whole box, or its beginning when boxEnd is given
        QString boxEnd;
        QString note; // what the console holds afterwards; empty: no note at all
        bool openAfter;
        std::function<void()> then = {};
    };
    const QString lostPort = u"ポートとの接続が切れたため、ポートを閉じました．"_s;
    const QString cutNote = u"送信を中断しました: "_s;
    const Row rows[] = {
        {"a syntax error in a line",
         {},
         false,
         false,
         {u"10 PRINT 1"_s, u"20 FROB 2"_s, u"30 PRINT 3"_s},
         u"Syntax error in 20"_s,
         u"送信を中止しました．"_s,
         cutNote + u"10 行まで (1 / 3 行)"_s,
         true},
        // Paced by the ticks or by the module's prompt, a module that says nothing gets the same
        // message.
        {"a mute module",
         {u"--mute"_s},
         false,
         false,
         {u"10 PRINT 1"_s},
         TransferTexts::kNoAnswer,
         QString(),
         QString(),
         true},
        {"a mute module, device-paced",
         {u"--mute"_s},
         true,
         false,
         {u"10 PRINT 1"_s},
         TransferTexts::kNoAnswer,
         QString(),
         QString(),
         true},
        // The box and the console say how far the transfer got.
        {"a pulled line",
         {u"--close-after"_s, u"40"_s},
         false,
         false,
         fortyLines(),
         lostPort,
         u"\r"_s + cutNote + u"本体が受け取った行はありません (0 / 42 行)"_s,
         cutNote + u"本体が受け取った行はありません (0 / 42 行)"_s,
         false},
        // A module busy for a few seconds: once it answers again, the next "送信" goes on from
        // the line after the last one it took, and the read-back finds the whole program.
        {"a busy module, then resumed",
         {u"--pause-after"_s, u"300,3"_s},
         false,
         true,
         fortyLines(),
         TransferTexts::kNoAnswer,
         QString(),
         cutNote,
         true,
         [this] {
             auto* console = child<ConsoleView>(u"Memo2"_s);
             ASSERT_TRUE(
                 waitUntil([&] { return console->toPlainText().endsWith(u">>"_s); }, 10000));
             boxes.answers << MessageBoxes::Answer::Yes;
             sendButton()->click();
             ASSERT_TRUE(
                 waitUntil([&] { return console->toPlainText().contains(u"照合"_s); }, 30000));
             ASSERT_EQ(boxes.questions.size(), 1);
             EXPECT_TRUE(boxes.questions[0].startsWith(u"前回の送信は "_s))
                 << boxes.questions[0].toStdString();
             EXPECT_TRUE(console->toPlainText().contains(u"照合 OK"_s))
                 << console->toPlainText().right(300).toStdString();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.messages.clear();
        boxes.questions.clear();
        startOnSim(row.simArguments);
        choose(u"DevicePaced"_s, row.devicePaced);
        choose(u"VerifyAfterSend"_s, row.verify);
        editor()->setText(row.program.join(u"\r\n"_s));
        sendButton()->click();
        ASSERT_TRUE(idle());
        ASSERT_TRUE(waitUntil([&] { return !boxes.messages.isEmpty(); }));
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.messages.join(u'|').toStdString();
        const QString& box = boxes.messages.first();
        if (row.boxEnd.isEmpty()) {
            EXPECT_EQ(box, row.box);
        } else {
            EXPECT_TRUE(box.startsWith(row.box)) << box.toStdString();
            EXPECT_TRUE(box.endsWith(row.boxEnd)) << box.toStdString();
        }
        const QString console = child<ConsoleView>(u"Memo2"_s)->toPlainText();
        if (row.note.isEmpty()) {
            EXPECT_FALSE(console.contains(cutNote)) << console.toStdString();
        } else {
            EXPECT_TRUE(console.contains(row.note)) << console.toStdString();
        }
        EXPECT_EQ(form->session().isOpen(), row.openAfter);
        EXPECT_EQ(child<QPushButton>(u"SpeedButton1"_s)->text(),
                  row.openAfter ? u"CLOSE"_s : u"OPEN"_s);
        if (row.then)
            row.then();
        closeForm();
        sim.process().kill();
        sim.process().waitForFinished(5000);
    }
}

// A question box of a dialogue holds nothing up: the module's lines keep coming while it is
// open, and the answer, when it comes, is acted on.
TEST_F(TransferTest, AnOpenQuestionHoldsNothingUp) {
    startOnSim();
    editor()->setText(u"10 PRINT \"一\"\r\n20 END"_s);
    sendButton()->click();
    ASSERT_TRUE(idle());
    editor()->setText(u"別のプログラム"_s);
    boxes.answersLater = true;
    child<QPushButton>(u"SpeedButton10"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return bool(boxes.openQuestion); }, 20000));
    auto* console = child<ConsoleView>(u"Memo2"_s);
    form->session().sendString(u"? SN"_s);
    EXPECT_TRUE(waitUntil([&] { return console->toPlainText().contains(u"D1-000123"_s); }));
    boxes.answerOpenQuestion(MessageBoxes::Answer::Yes);
    // The typed text differs from any file: that is asked about next, without waiting either.
    ASSERT_EQ(boxes.questions.size(), 2);
    EXPECT_EQ(boxes.questions.last(), u"変更を保存しますか？"_s);
    boxes.answerOpenQuestion(MessageBoxes::Answer::No);
    EXPECT_EQ(editor()->text(), u"10 PRINT \"一\"\r\n20 END"_s);
}

// "選択行をそのまま送信": the first line goes at once, each further one at a tick of its own, and
// the window handles its other events between them; the module takes all three.
TEST_F(TransferTest, SelectedLinesGoOutOnePerTickWhileTheWindowAnswers) {
    TVessik_MainForm& f = startOnSim();
    auto* timer = f.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    // Each line sent with the ticks that had passed, and an event posted after the click.
    int ticks = 0;
    QList<std::pair<QByteArray, int>> lines;
    int linesBeforeTheEvent = -1;
    QObject::connect(timer, &QTimer::timeout, &f, [&] { ++ticks; });
    QObject::connect(&f.session(), &DeviceSession::bytesSent, &f, [&](const QByteArray& bytes) {
        lines << std::pair{bytes, ticks};
    });
    editor()->setText(u"10 A=1\r\n20 B=2\r\n30 C=3"_s);
    editor()->selectAll();
    child<QAction>(u"N40"_s)->trigger();
    QTimer::singleShot(0, &f, [&] { linesBeforeTheEvent = int(lines.size()); });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], (std::pair{QByteArray("10 A=1\r\n"), 0}));
    ASSERT_TRUE(waitUntil([&] { return lines.size() == 3; })) << lines.size();
    EXPECT_EQ(linesBeforeTheEvent, 1);
    EXPECT_EQ(lines[1].first, QByteArray("20 B=2\r\n"));
    EXPECT_EQ(lines[2].first, QByteArray("30 C=3\r\n"));
    // A tick's handler counts it after its line went out: the second line went at the first
    // tick or later, the third at a later one.
    EXPECT_LT(lines[1].second, lines[2].second);

    f.session().sendString(u"LIST"_s);
    EXPECT_TRUE(waitUntil([&] {
        return child<ConsoleView>(u"Memo2"_s)->toPlainText().contains(u"[24 bytes]"_s);
    })) << child<ConsoleView>(u"Memo2"_s)->toPlainText().toStdString();
}

} // namespace

// Device-paced sending with the read-back, against a module whose answers come late and in
// pieces of three bytes: every line goes up once, in order, and the comparison says so.
TEST_F(TransferTest, DevicePacedTransferIsVerifiedByReadingItBack) {
    TVessik_MainForm& f = startOnSim({u"--block"_s, u"3"_s, u"--latency"_s, u"5"_s});
    child<QAction>(u"DevicePaced"_s)->trigger();
    child<QAction>(u"VerifyAfterSend"_s)->trigger();
    QStringList program = fortyLines();
    // A line whose echo holds what looks like a prompt.
    program[5] = u"60 PRINT \">>\" ' > 記号"_s;
    editor()->setText(program.join(u"\r\n"_s));
    auto* console = child<ConsoleView>(u"Memo2"_s);
    sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return console->toPlainText().contains(u"照合"_s); }, 30000))
        << console->toPlainText().right(300).toStdString();
    EXPECT_TRUE(console->toPlainText().contains(u"照合 OK"_s))
        << console->toPlainText().right(300).toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
    EXPECT_EQ(editor()->text(), program.join(u"\r\n"_s));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(f.session().isOpen());
}

// A module whose answers leave 300 ms after each line, and one that also sends them a byte at a
// time so that its prompts arrive split across reads: "送信", paced by the ticks or by the
// module, "SN>" and "Load LIST" all get their answers, and nothing is sent twice or lost.
TEST_F(TransferTest, SlowModulesAreWaitedFor) {
    struct Case {
        const char* name;
        QStringList simArguments;
        bool devicePaced;
    };
    const Case cases[] = {
        {"latency 300, tick-paced", {u"--latency"_s, u"300"_s}, false},
        {"latency 300, split, device-paced",
         {u"--latency"_s, u"300"_s, u"--block"_s, u"1"_s},
         true},
    };
    const QStringList program = {u"10 PRINT \"こんにちは\" '挨拶"_s, u"20 A=1"_s,
                                 u"30 PRINT \"値\";A"_s, u"40 END"_s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.messages.clear();
        boxes.questions.clear();
        startOnSim(c.simArguments);
        choose(u"DevicePaced"_s, c.devicePaced);
        choose(u"VerifyAfterSend"_s, true);
        auto* console = child<ConsoleView>(u"Memo2"_s);
        editor()->setText(program.join(u"\r\n"_s));
        // Line 10's string goes in UTF-8 with its comment: a note, no question.
        sendButton()->click();
        ASSERT_TRUE(waitUntil([&] { return console->toPlainText().contains(u"照合"_s); }, 30000))
            << boxes.messages.join(u'|').toStdString();
        EXPECT_TRUE(console->toPlainText().contains(u"照合 OK"_s))
            << console->toPlainText().right(300).toStdString();
        ASSERT_TRUE(idle());
        boxes.questions.clear();

        child<QPushButton>(u"SpeedButton8"_s)->click();
        EXPECT_TRUE(waitUntil([&] { return !child<QLineEdit>(u"Edit2"_s)->text().isEmpty(); }))
            << boxes.messages.join(u'|').toStdString();
        EXPECT_EQ(child<QLineEdit>(u"Edit2"_s)->text(), u"D1-000123"_s);

        editor()->setText(u"something else"_s);
        boxes.answers << MessageBoxes::Answer::Yes << MessageBoxes::Answer::No;
        child<QPushButton>(u"SpeedButton10"_s)->click();
        EXPECT_TRUE(waitUntil([&] { return !boxes.questions.isEmpty(); }))
            << boxes.messages.join(u'|').toStdString();
        ASSERT_TRUE(idle());
        EXPECT_EQ(editor()->text(), program.join(u"\r\n"_s));
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();

        closeForm();
        sim.process().kill();
        sim.process().waitForFinished(5000);
    }
}

// Cancelled at the question, nothing goes out and the caret lands on the line to mend.
TEST_F(TransferTest, MissingJumpTargetIsListedBeforeSending) {
    startOnSim();
    editor()->setText(u"10 GOSUB 900\r\n20 END"_s);
    boxes.answers << MessageBoxes::Answer::No;
    sendButton()->click();
    ASSERT_EQ(boxes.questions.size(), 1);
    EXPECT_TRUE(boxes.questions[0].contains(u"GOSUB 900 の飛び先がありません"_s))
        << boxes.questions[0].toStdString();
    EXPECT_FALSE(form->session().dialogueUnderWay());
    EXPECT_EQ(sendButton()->text(), u"送信"_s);
    int line = -1, index = -1;
    editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
}

namespace {

// A program as our users write them: strings and comments in Japanese.
const QStringList kJapaneseProgram = {
    u"10 ' 挨拶を表示する"_s,
    u"20 PRINT \"こんにちは\""_s,
    u"30 A=7"_s,
    u"40 PRINT \"受信 \";A"_s,
    u"50 END"_s,
};

// Types at the console's caret, wherever the program left it, and presses Enter.
void typeAtTheCaret(ConsoleView* console, const QString& text) {
    console->setFocus();
    QTest::keyClicks(console, text);
    QTest::keyClick(console, Qt::Key_Return);
}

} // namespace

// After whatever the workbench itself wrote into the console, a command typed next goes out alone
// and the module's Japanese reads as Japanese: the echo of the program and what RUN prints.
TEST_F(TransferTest, RunTypedAfterAJapaneseProgramWentUpRunsItUnchanged) {
    struct Case {
        const char* name;
        bool paced;
        bool verify;
        bool usedVariables;
    };
    const Case cases[] = {
        {"tick-paced", false, false, false},
        {"tick-paced, compared", false, true, false},
        {"device-paced", true, false, false},
        {"device-paced, compared", true, true, false},
        {"after the used-variable note", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessik_MainForm& f = startOnSim();
        choose(u"DevicePaced"_s, c.paced);
        choose(u"VerifyAfterSend"_s, c.verify);
        editor()->setText(kJapaneseProgram.join(u"\r\n"_s));
        auto* console = child<ConsoleView>(u"Memo2"_s);
        sendButton()->click();
        ASSERT_TRUE(idle()) << boxes.messages.join(u'|').toStdString();
        if (c.verify) {
            ASSERT_TRUE(
                waitUntil([&] { return console->toPlainText().contains(u"照合"_s); }, 30000))
                << console->toPlainText().toStdString() << boxes.messages.join(u'|').toStdString();
            ASSERT_TRUE(idle());
            EXPECT_TRUE(console->toPlainText().contains(u"照合 OK"_s))
                << console->toPlainText().toStdString();
        }
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
        if (c.usedVariables)
            child<QAction>(u"N26"_s)->trigger();
        // The last echo may still be on its way when the transfer ends.
        EXPECT_TRUE(waitUntil([&] {
            const QStringList echoed = console->toPlainText().split(u'\n');
            return echoed.contains(u"20 PRINT \"こんにちは\""_s) &&
                   echoed.contains(u"10 ' 挨拶を表示する"_s) && echoed.contains(u"50 END"_s);
        })) << console->toPlainText().toStdString();

        QByteArray wire;
        const auto watch = QObject::connect(&f.session(), &DeviceSession::bytesSent,
                                            [&](const QByteArray& bytes) { wire += bytes; });
        typeAtTheCaret(console, u"RUN"_s);
        QObject::disconnect(watch);
        EXPECT_EQ(wire, QByteArray("RUN\r\n"));
        EXPECT_TRUE(waitUntil([&] {
            const QStringList lines = console->toPlainText().split(u'\n');
            return lines.contains(u"こんにちは"_s) && lines.contains(u"受信 7"_s);
        })) << console->toPlainText().right(300).toStdString();
        EXPECT_FALSE(console->toPlainText().contains(u"error"_s));
        closeForm();
        sim.process().kill();
        sim.process().waitForFinished(5000);
    }
}
