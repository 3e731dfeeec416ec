// The window and the command line drive the module through one wiring of session and dialogue:
// the same program against the same module puts the same bytes on the wire and ends the same
// way, whatever the module does.

#include "eventwait.h"
#include "formchild.h"
#include "recordinglink.h"
#include "scriptedmessageboxes.h"
#include "utf8text.h"

#include <cli/clioptions.h>
#include <cli/dialoguerun.h>
#include <platform/signalwatcher.h>
#include <session/sessiondialogue.h>
#include <sim/simulatedlink.h>
#include <ui/codeeditor.h>
#include <vessik/mainform.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// wire gathers the bytes that the recording link passes. outcome stays empty until the dialogue
// reports that it has finished.
struct SendResult {
    QByteArray wire;
    std::optional<TransferOutcome> outcome;
};

// The factory ignores the port name and builds a fresh simulated module on each call from a copy
// of the options. It wraps that module in a RecordingLink that appends to wire, which is captured
// by reference and must outlive every link made.
SerialPortComponent::LinkFactory recordedSimulator(const Dalvo1Simulator::Options& module,
                                                   QByteArray& wire) {
    return [module, &wire](const QString&) -> std::unique_ptr<SerialLink> {
        return std::make_unique<RecordingLink>(std::make_unique<SimulatedLink>(module), wire);
    };
}

// "送信" in the window, with 照合 when asked for, until the dialogue's outcome.
SendResult sendFromTheWindow(const Dalvo1Simulator::Options& module, const QStringList& program,
                             bool verify) {
    // Declared before the form, so it is destroyed after the form and its link, which still write
    // into run.wire.
    SendResult run;
    // The settings file and the program folder go into a temporary folder, so a run neither reads
    // nor changes the user's own files.
    QTemporaryDir folder;
    StartOptions options;
    options.settingsPath = folder.filePath(u"Vessik.ini"_s);
    options.programFolder = folder.path();
    // With system ports left out, the simulator port is the one found by its data below.
    options.listSystemPorts = false;
    options.linkFactory = recordedSimulator(module, run.wire);
    TVessik_MainForm form(options);
    auto* ports = childOf<QComboBox>(form, u"ComboBox4"_s);
    ports->setCurrentIndex(ports->findData(SimulatedLink::portName()));
    // SpeedButton1 is expected to open the session, which the next line checks.
    childOf<QPushButton>(form, u"SpeedButton1"_s)->click();
    EXPECT_TRUE(form.session().isOpen());
    // Triggered only when comparison is asked for, so the case's flag alone decides whether
    // comparing follows the send.
    if (verify)
        childOf<QAction>(form, u"VerifyAfterSend"_s)->trigger();
    childOf<CodeEditor>(form, u"SynEdit1"_s)->setText(program.join(u"\r\n"_s));
    // Connected before the send is clicked, so a finish that comes quickly is still caught.
    QObject::connect(form.findChild<SessionDialogue*>(), &SessionDialogue::finished,
                     [&run](const TransferOutcome& outcome) { run.outcome = outcome; });
    childOf<QPushButton>(form, u"SpeedButton4"_s)->click();
    // Waits up to 20 seconds for the outcome.
    EXPECT_TRUE(waitUntil([&] { return run.outcome.has_value(); }, 20000));
    return run;
}

SendResult sendFromTheCommandLine(const Dalvo1Simulator::Options& module,
                                  const QStringList& program, bool verify) {
    SendResult run;
    CliOptions options;
    options.subcommand = Subcommand::Send;
    options.port = u"sim"_s;
    options.lineEnd = {false, true};
    options.verify = verify;
    SignalWatcher watcher;
    // It is given the same factory as the window run, so this run also gets a fresh module with
    // the same options and records into its own wire.
    DialogueRun dialogue(options, watcher, recordedSimulator(module, run.wire));
    dialogue.host().setProgram(program);
    EXPECT_TRUE(dialogue.open());
    dialogue.run([&dialogue] { dialogue.dialogue().send(); }, 20000);
    // Read after run() returns, which ends at the outcome or after 20000 ms.
    run.outcome = dialogue.outcome();
    return run;
}

// An error report carries the time it came; the two runs are seconds apart.
QString withoutTimeStamp(QString text) {
    // Removes a space followed by a parenthesised stamp: four digits, two slash-separated pairs of
    // digits, a space, then digits, colons and dots.
    return text.remove(QRegularExpression(u" \\(\\d{4}/\\d\\d/\\d\\d [0-9:.]+\\)"_s));
}

TEST(OneWiring, TheWindowAndTheCommandLinePutTheSameBytesOnTheWireAndEndAlike) {
    // The boxes are scripted, so no modal message box halts either run.
    ScriptedMessageBoxes boxes;
    const QStringList program = {u"10 ' 温度を測って表示する"_s,
                                 u"20 PRINT \"こんにちは、Dalvo1\""_s,
                                 u"30 FOR I=1 TO 3"_s,
                                 u"40 PRINT I ' 回数"_s,
                                 u"50 NEXT I"_s,
                                 u"60 END"_s};
    QStringList withError = program;
    // The third line becomes one that the module rejects. Its case expects a cut with 2 lines
    // acknowledged, the two lines before it.
    withError[2] = u"30 FROB"_s;
    // Each module starts from the simulator's default options, with just the case's change applied
    // on top.
    const auto module = [](const std::function<void(Dalvo1Simulator::Options&)>& change) {
        Dalvo1Simulator::Options options = SimulatedLink::defaultOptions();
        change(options);
        return options;
    };
    struct Case {
        const char* name;
        Dalvo1Simulator::Options module;
        QStringList program;
        bool verify;
        TransferOutcomeKind kind;
        int acknowledged; // -1: no cut
    };
    const Case cases[] = {
        {"a friendly module, compared afterwards", module([](auto&) {}), program, true,
         TransferOutcomeKind::ComparedSame, -1},
        {"late answers", module([](auto& o) { o.latencyMs = 400; }), program, false,
         TransferOutcomeKind::Done, -1},
        {"answers split into single bytes, prompts too", module([](auto& o) { o.blockSize = 1; }),
         program, false, TransferOutcomeKind::Done, -1},
        {"the line dies mid-transfer", module([](auto& o) { o.closeAfterBytes = 60; }), program,
         false, TransferOutcomeKind::LineLost, 1},
        {"the module reports an error for a line", module([](auto&) {}), withError, false,
         TransferOutcomeKind::ModuleError, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window run and the command-line run each get a fresh module built from the same
        // options, so any difference in bytes or ending comes from the wiring.
        const SendResult window = sendFromTheWindow(c.module, c.program, c.verify);
        const SendResult cli = sendFromTheCommandLine(c.module, c.program, c.verify);
        // ASSERT_TRUE returns from the whole test, so a run without an outcome also skips the
        // cases after it.
        ASSERT_TRUE(window.outcome && cli.outcome);
        EXPECT_EQ(window.outcome->kind, c.kind);
        EXPECT_EQ(cli.outcome->kind, c.kind);
        EXPECT_EQ(window.wire, cli.wire);
        // Only the window's wire is checked for the opening lines, because the next check already
        // requires the command line's wire to be equal.
        EXPECT_TRUE(window.wire.startsWith("\r\nEDIT 1\r\nNEW\r\n")) << window.wire.toStdString();
        EXPECT_EQ(window.outcome->cut, cli.outcome->cut);
        // A run without a cut is counted as -1, the value the table uses for "no cut".
        EXPECT_EQ(window.outcome->cut ? window.outcome->cut->acknowledged : -1, c.acknowledged);
        // The messages are compared with their time stamps removed, because the two runs take
        // place seconds apart.
        EXPECT_EQ(utf8(withoutTimeStamp(window.outcome->message)),
                  utf8(withoutTimeStamp(cli.outcome->message)));
    }
}

} // namespace
