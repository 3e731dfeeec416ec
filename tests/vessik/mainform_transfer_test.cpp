#include "mainformfixture.h"
#include "simprocess.h"

#include <core/appinfo.h>
#include <core/device/transfertexts.h>
#include <session/devicesession.h>
#include <ui/codeeditor.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <ui/consoleview.h>
#include <QPushButton>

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

    // Read back: the listing replaces the editor text, and no file is current.
    editor()->setText(u"something else"_s);
    boxes.answers << MessageBoxes::Answer::Yes;
    child<QPushButton>(u"SpeedButton10"_s)->click();
    ASSERT_TRUE(waitUntil([&] { return !boxes.questions.isEmpty(); }, 20000));
    EXPECT_EQ(boxes.questions.last(), u"LIST を編集エリアにロードしますか？"_s);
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

TEST_F(TransferTest, ASyntaxErrorStopsTheTransferAtItsLine) {
    startOnSim();
    editor()->setText(u"10 PRINT 1\r\n20 FROB 2\r\n30 PRINT 3"_s);
    sendButton()->click();
    ASSERT_TRUE(idle());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(u"Syntax error in 20"_s))
        << boxes.messages.first().toStdString();
    EXPECT_TRUE(boxes.messages.first().endsWith(u"送信を中止しました．"_s));
}

// Paced by the ticks or by the module's prompt, a module that says nothing gets the same message.
TEST_F(TransferTest, AMuteModuleGetsTheNoAnswerMessage) {
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced);
        startOnSim({u"--mute"_s});
        if (paced)
            child<QAction>(u"DevicePaced"_s)->trigger();
        editor()->setText(u"10 PRINT 1"_s);
        boxes.messages.clear();
        sendButton()->click();
        ASSERT_TRUE(idle());
        EXPECT_EQ(boxes.messages, QStringList({TransferTexts::kNoAnswer}));
        closeForm();
        sim.process().kill();
        sim.process().waitForFinished(5000);
    }
}

TEST_F(TransferTest, APulledLineEndsTheTransferWithThePortClosed) {
    startOnSim({u"--close-after"_s, u"40"_s});
    editor()->setText(fortyLines().join(u"\r\n"_s));
    sendButton()->click();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(waitUntil([&] { return !boxes.messages.isEmpty(); }));
    EXPECT_TRUE(
        boxes.messages.first().startsWith(u"ポートとの接続が切れたため、ポートを閉じました．"_s))
        << boxes.messages.join(u'|').toStdString();
    EXPECT_FALSE(form->session().isOpen());
    EXPECT_EQ(child<QPushButton>(u"SpeedButton1"_s)->text(), u"OPEN"_s);
}

TEST_F(TransferTest, SelectedLinesGoOutOnePerTickWhileTheWindowAnswers) {
    TVessik_MainForm& f = startOnSim();
    editor()->setText(u"10 A=1\r\n20 B=2\r\n30 C=3"_s);
    editor()->selectAll();
    child<QAction>(u"N40"_s)->trigger();
    ASSERT_TRUE(waitUntil(
        [&] { return child<ConsoleView>(u"Memo2"_s)->toPlainText().contains(u"30 C=3"_s); }));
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
        const auto choose = [this](const QString& name, bool on) {
            if (child<QAction>(name)->isChecked() != on)
                child<QAction>(name)->trigger();
        };
        choose(u"DevicePaced"_s, c.devicePaced);
        choose(u"VerifyAfterSend"_s, true);
        auto* console = child<ConsoleView>(u"Memo2"_s);
        editor()->setText(program.join(u"\r\n"_s));
        // Line 10's string goes in UTF-8 with its comment, which the checks point out.
        boxes.answers << MessageBoxes::Answer::Yes;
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
        boxes.answers << MessageBoxes::Answer::Yes;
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
        // The choices are kept in the settings from one case to the next: a click sets each.
        for (const auto& [name, on] :
             {std::pair{u"DevicePaced"_s, c.paced}, std::pair{u"VerifyAfterSend"_s, c.verify}}) {
            if (child<QAction>(name)->isChecked() != on)
                child<QAction>(name)->trigger();
        }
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
