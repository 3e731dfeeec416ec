// Whatever arrives, the program keeps running, says what went wrong and loses nothing: each case
// runs the real program against the simulated module, a terminal the test writes itself, or a
// file, and checks that it answers promptly afterwards, which box it showed, and that the
// program text and the settings come through intact.

#include "drivenvessik.h"
#include "pseudoterminal.h"
#include "samplefiles.h"
#include "simprocess.h"
#include "testpdfs.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>

#include <ostream>

#include <csignal>
#include <cstdio>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A numbered program of `lines` lines with a Japanese comment now and then.
QByteArray program(int lines, const QByteArray& badLine = {}, int badAt = -1) {
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        if (!text.isEmpty())
            text += "\r\n";
        if (i == badAt)
            text += badLine;
        else if (i % 7 == 3)
            text += QByteArray::number((i + 1) * 10) + " A=A+1 ' 行 " + QByteArray::number(i);
        else
            text +=
                QByteArray::number((i + 1) * 10) + " PRINT \"LINE " + QByteArray::number(i) + "\"";
    }
    return text;
}

bool holdsEveryKey(const QByteArray& settings) {
    return settings.startsWith("[Comport]\r\nComName=") && settings.contains("File10=");
}

// The settings written at the end keep the port the user had chosen.
::testing::AssertionResult settingsKept(DrivenVessik& vessik, const QString& port) {
    const QByteArray written = contentsOf(vessik.settingsPath());
    if (!holdsEveryKey(written))
        return ::testing::AssertionFailure() << written.left(60).toStdString();
    if (!port.isEmpty() && !written.contains(port.toUtf8()))
        return ::testing::AssertionFailure() << "port not kept: " << written.left(80).toStdString();
    return ::testing::AssertionSuccess();
}

QString joined(const QStringList& texts) {
    return texts.join(u" | "_s);
}

// The boxes a row showed, for the matrix's printout.
void printBoxes(const DrivenVessik& vessik) {
    for (const QString& text : vessik.messages())
        std::printf("  box: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Writes bytes into the far end of the terminal while the test keeps reading the program's
// reports, so neither side waits on the other.
bool pour(PseudoTerminal& far, const QByteArray& bytes, int timeoutMs = 120000) {
    qsizetype written = 0;
    return waitUntil(
        [&] {
            far.readAvailable();
            written += far.writeSome(bytes.mid(written, 64 * 1024));
            return written == bytes.size();
        },
        timeoutMs);
}

// Waits until the transfer or request has ended.
bool transferEnded(DrivenVessik& vessik, int timeoutMs = 30000) {
    return waitUntil([&] { return vessik.state(u"sending"_s) == u"0"_s; }, timeoutMs);
}

class FaultMatrix : public ::testing::Test {
protected:
    // Starts the program on the given port with a program file loaded.
    void startWith(const QString& port, const QByteArray& programText) {
        programPath = vessik.path(u"prog.bas"_s);
        writeFile(programPath, programText);
        original = textReport(programText);
        ASSERT_TRUE(vessik.start({u"--port"_s, port}));
        ASSERT_TRUE(vessik.run(u"load "_s + programPath));
        ASSERT_EQ(vessik.editorText(), original);
        ASSERT_TRUE(vessik.run(u"open "_s + port));
        ASSERT_EQ(vessik.state(u"open"_s), u"1"_s) << joined(vessik.messages()).toStdString();
    }

    bool idle(int timeoutMs = 30000) { return transferEnded(vessik, timeoutMs); }

    // The program text is what was loaded, the window answers, the program ends cleanly and the
    // settings are written whole.
    void expectIntact(const QString& port = {}) {
        printBoxes(vessik);
        EXPECT_TRUE(vessik.answersPromptly());
        if (!original.isEmpty()) {
            EXPECT_EQ(vessik.editorText(), original);
        }
        EXPECT_TRUE(vessik.quits());
        EXPECT_TRUE(settingsKept(vessik, port));
    }

    DrivenVessik vessik;
    QString programPath;
    QString original;
};

} // namespace

namespace {

// A fault that ends a transfer early, a row each: the module's options, the menu items chosen,
// the program, what the one box says, whether the port is still open afterwards, and what is
// done next, if anything.
struct TransferFaultRow {
    const char* name;
    QStringList simOptions;
    QStringList chosen;
    QByteArray program;
    QStringList boxSays;
    bool openAfter;
    void (*then)(DrivenVessik& vessik) = nullptr;
};

void PrintTo(const TransferFaultRow& row, std::ostream* out) {
    *out << row.name;
}

// The console's last line notes how far the transfer got. The module is back once its pause is
// over (its late answers end in its prompt): the next "送信" offers to go on from where the
// transfer stopped, and the read-back finds the whole program.
void resumeOnceTheModuleAnswers(DrivenVessik& vessik) {
    EXPECT_TRUE(vessik.ask(u"console"_s, u"console "_s).contains(u"送信を中断しました: "_s));
    ASSERT_TRUE(waitUntil([&] { return vessik.ask(u"console"_s, u"console "_s).endsWith(u">>"_s); },
                          10000));
    ASSERT_TRUE(vessik.run(u"answer yes"_s));
    vessik.command(u"send"_s);
    EXPECT_FALSE(vessik.waitFor(u"question 前回の送信は "_s, 20000).isEmpty());
    EXPECT_TRUE(waitUntil(
        [&] { return vessik.ask(u"console"_s, u"console "_s).contains(u"照合"_s); }, 30000));
    EXPECT_TRUE(vessik.ask(u"console"_s, u"console "_s).contains(u"照合 OK"_s));
    EXPECT_TRUE(transferEnded(vessik));
}

const TransferFaultRow kTransferFaults[] = {
    {"LineClosedMidTransfer",
     {u"--close-after"_s, u"400"_s, u"--latency"_s, u"2"_s},
     {},
     program(60),
     {u"デバイスが見つかりません"_s, u"送信を中断しました: "_s},
     false},
    // A module busy for a few seconds.
    {"ModuleBusyMidTransferThenResumed",
     {u"--pause-after"_s, u"400,3"_s},
     {u"VerifyAfterSend"_s},
     program(60),
     {u"Dalvo1 から反応がありません"_s},
     true,
     resumeOnceTheModuleAnswers},
    // The line stays up, the prompt never comes.
    {"ModuleFallsSilentMidPacedTransfer",
     {u"--mute-after"_s, u"300"_s},
     {u"DevicePaced"_s},
     program(60),
     {u"Dalvo1 から反応がありません"_s},
     true},
    {"ErrorLineMidTransferStopsIt",
     {},
     {},
     program(20, "150 FROB 1", 14),
     {u"Syntax error in 150"_s, u"送信を中止しました"_s},
     true},
};

class TransferFault : public FaultMatrix, public ::testing::WithParamInterface<TransferFaultRow> {};

} // namespace

TEST_P(TransferFault, EndsTheTransferAndSaysSo) {
    const TransferFaultRow& row = GetParam();
    SimProcess sim;
    const QString port = sim.start(row.simOptions);
    ASSERT_FALSE(port.isEmpty());
    startWith(port, row.program);
    for (const QString& item : row.chosen)
        ASSERT_TRUE(vessik.run(u"trigger "_s + item));
    vessik.command(u"send"_s);
    const QString message = vessik.waitFor(u"message "_s, 20000);
    for (const QString& part : row.boxSays)
        EXPECT_TRUE(message.contains(part)) << message.toStdString();
    EXPECT_TRUE(idle());
    EXPECT_EQ(vessik.messages().size(), 1) << joined(vessik.messages()).toStdString();
    EXPECT_EQ(vessik.state(u"open"_s), row.openAfter ? u"1"_s : u"0"_s);
    if (row.then)
        row.then(vessik);
    EXPECT_EQ(vessik.messages().size(), 1) << joined(vessik.messages()).toStdString();
    expectIntact(port);
}

INSTANTIATE_TEST_SUITE_P(FaultMatrix, TransferFault, ::testing::ValuesIn(kTransferFaults),
                         [](const ::testing::TestParamInfo<TransferFaultRow>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(FaultMatrix, MuteModuleAnswersNothing) {
    SimProcess sim;
    const QString port = sim.start({u"--mute"_s});
    ASSERT_FALSE(port.isEmpty());
    startWith(port, program(5));
    for (const QString& request : {u"send"_s, u"list"_s, u"sn"_s}) {
        SCOPED_TRACE(request.toStdString());
        const qsizetype before = vessik.messages().size();
        vessik.command(request);
        EXPECT_FALSE(
            vessik.waitFor(u"message Dalvo1 から反応がありません"_s, 20000, vessik.reports().size())
                .isEmpty());
        EXPECT_TRUE(idle());
        EXPECT_EQ(vessik.messages().size(), before + 1);
    }
    expectIntact(port);
}

// Bytes no module sends: random noise, and a line that never ends.
TEST_F(FaultMatrix, GarbageFromTheLine) {
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    QByteArray noise(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(20261213);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const Row rows[] = {
        {"10 MB of random bytes", noise},
        {"1 MB line without a line end", QByteArray(1024 * 1024, 'A')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrivenVessik fresh;
        PseudoTerminal far;
        ASSERT_TRUE(far.isValid());
        ASSERT_TRUE(fresh.start({u"--port"_s, far.slavePath()}));
        ASSERT_TRUE(fresh.run(u"open "_s + far.slavePath()));
        EXPECT_TRUE(pour(far, row.bytes));
        EXPECT_TRUE(fresh.answersPromptly(120000));
        EXPECT_EQ(fresh.state(u"open"_s), u"1"_s);
        printBoxes(fresh);
        EXPECT_TRUE(fresh.quits());
        EXPECT_TRUE(settingsKept(fresh, far.slavePath()));
    }
}

TEST_F(FaultMatrix, InvalidUtf8InAComment) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    startWith(far.slavePath(), program(3));
    ASSERT_TRUE(far.write("10 PRINT 1 ' ok \xff\xfe end \xe8\xa1\r\n"));
    EXPECT_TRUE(
        waitUntil([&] { return vessik.ask(u"console"_s, u"console "_s).contains(u"end"_s); }));
    const QString shown = vessik.ask(u"console"_s, u"console "_s);
    EXPECT_TRUE(shown.contains(u"10 PRINT 1 ' ok \uFFFD\uFFFD end \uFFFD"_s))
        << shown.toStdString();
    expectIntact(far.slavePath());
}

TEST_F(FaultMatrix, AbortMidTransfer) {
    SimProcess sim;
    const QString port = sim.start({u"--latency"_s, u"20"_s});
    ASSERT_FALSE(port.isEmpty());
    startWith(port, program(200));
    vessik.command(u"send"_s);
    ASSERT_TRUE(waitUntil([&] { return vessik.state(u"progress"_s).startsWith(u"5/"_s); }, 20000));
    ASSERT_TRUE(vessik.run(u"send"_s));
    EXPECT_TRUE(idle(5000));
    EXPECT_TRUE(vessik.messages().isEmpty()) << joined(vessik.messages()).toStdString();
    // The module is still there and listening.
    vessik.command(u"sn"_s);
    EXPECT_TRUE(waitUntil([&] {
        return vessik.ask(u"console"_s, u"console "_s).contains(u"D1-000123"_s) ||
               vessik.ask(u"console"_s, u"console "_s).endsWith(u">"_s);
    }));
    expectIntact(port);
}

TEST_F(FaultMatrix, PortAlreadyInUse) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    const int holder = ::open(far.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(vessik.start({u"--port"_s, far.slavePath()}));
    ASSERT_TRUE(vessik.run(u"open "_s + far.slavePath()));
    EXPECT_EQ(vessik.state(u"open"_s), u"0"_s);
    EXPECT_TRUE(
        joined(vessik.messages()).contains(u"OPEN ERROR\\rポートは他のプログラムが使用中です"_s))
        << joined(vessik.messages()).toStdString();
    ::close(holder);
    expectIntact();
}

// Not a terminal at all: the line settings cannot be applied to it.
TEST_F(FaultMatrix, DeviceRefusesTheLineSettings) {
    const QString notATerminal = u"/dev/null"_s;
    ASSERT_TRUE(vessik.start({u"--port"_s, notATerminal}));
    ASSERT_TRUE(vessik.run(u"open "_s + notATerminal));
    EXPECT_EQ(vessik.state(u"open"_s), u"0"_s);
    EXPECT_TRUE(joined(vessik.messages()).startsWith(u"OPEN ERROR"_s))
        << joined(vessik.messages()).toStdString();
    expectIntact();
}

TEST_F(FaultMatrix, CorruptSettingsFile) {
    const QByteArray garbage = QByteArray(3000, '\x01') + QByteArray("\0\0\xff\xfe", 4);
    writeFile(vessik.settingsPath(), garbage);
    ASSERT_TRUE(vessik.start());
    EXPECT_FALSE(vessik.messages().isEmpty());
    const QStringList aside =
        QDir(QFileInfo(vessik.settingsPath()).path()).entryList({u"Vessik.ini.unreadable-*"_s});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentsOf(QFileInfo(vessik.settingsPath()).dir().filePath(aside.first())), garbage);
    expectIntact();
}

// Companion files that cannot be read: a folder where the file should be, or bytes that are no
// text. The built-in commands stand in for the list; the manual gives no excerpt.
TEST_F(FaultMatrix, UnreadableCompanionFiles) {
    vessik.useOwnProgramFolder();
    QDir().mkpath(vessik.path(u"Vessik_CommandList.txt"_s));
    QByteArray noise(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(vessik.path(u"Dalvo1_ソフトウェアリファレンスマニュアル_9.9.txt"_s), noise);
    ASSERT_TRUE(vessik.start());
    EXPECT_TRUE(
        joined(vessik.messages()).contains(u"コマンドリストファイルを読み込めませんでした"_s))
        << joined(vessik.messages()).toStdString();
    EXPECT_EQ(vessik.ask(u"popup PRINT"_s, u"popup "_s), u"popup 3 Print excerpt 0"_s);
    // A program file that is a folder, and one that does not exist.
    for (const QString& name : {u"folder.bas"_s, u"missing.bas"_s}) {
        if (name == u"folder.bas")
            QDir().mkpath(vessik.path(name));
        const qsizetype before = vessik.messages().size();
        ASSERT_TRUE(vessik.run(u"load "_s + vessik.path(name)));
        EXPECT_EQ(vessik.messages().size(), before + 1) << name.toStdString();
    }
    expectIntact();
}

TEST_F(FaultMatrix, DamagedAndLockedPdfs) {
    vessik.useOwnProgramFolder();
    const QString good = vessik.path(u"good.pdf"_s);
    writeTextPdf(good, {u"PRINT"_s});
    const QByteArray whole = contentsOf(good);
    struct Row {
        const char* name;
        QByteArray bytes;
        QString says;
    };
    QByteArray locked = whole;
    // An encryption dictionary whose keys the empty password does not open: a reader asks for
    // the password.
    locked.replace("trailer\n<<", "trailer\n<< /Encrypt << /Filter /Standard /V 1 /R 2 /P -4 "
                                  "/O <" +
                                      QByteArray(64, 'A') + "> /U <" + QByteArray(64, 'B') +
                                      "> >> /ID [<00112233445566778899AABBCCDDEEFF>"
                                      "<00112233445566778899AABBCCDDEEFF>]");
    const Row rows[] = {
        {"cut in half", whole.left(whole.size() / 2), u"壊れているか"_s},
        {"not a PDF", QByteArray(5000, 'x'), u"壊れているか"_s},
        {"password", locked, u"パスワードで保護された"_s},
    };
    ASSERT_TRUE(vessik.start());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString pdf = vessik.path(u"broken.pdf"_s);
        writeFile(pdf, row.bytes);
        const qsizetype before = vessik.messages().size();
        ASSERT_TRUE(vessik.run(u"pdf "_s + pdf, 60000));
        ASSERT_GT(vessik.messages().size(), before);
        EXPECT_TRUE(vessik.messages().last().contains(row.says));
        EXPECT_TRUE(vessik.answersPromptly());
    }
    expectIntact();
}

// Killed while writing a large program: the file on disk is the old one or the new one, whole.
TEST_F(FaultMatrix, KilledWhileSaving) {
    const QByteArray old = program(120000);
    for (int delayMs : {0, 5, 20, 60, 150}) {
        SCOPED_TRACE(delayMs);
        DrivenVessik fresh;
        const QString path = fresh.path(u"big.bas"_s);
        writeFile(path, old);
        ASSERT_TRUE(fresh.start());
        ASSERT_TRUE(fresh.run(u"load "_s + path, 30000));
        ASSERT_TRUE(fresh.run(u"append 9999999 END"_s));
        fresh.command(u"save"_s);
        QElapsedTimer clock;
        clock.start();
        waitUntil([&] { return clock.elapsed() >= delayMs; }, delayMs + 1000);
        fresh.process().kill();
        fresh.process().waitForFinished(5000);
        const QByteArray now = contentsOf(path);
        EXPECT_TRUE(now == old || now == old + "\r\n9999999 END")
            << "size " << now.size() << " of " << old.size();
        std::printf("  box: killed after %d ms: the %s file\n", delayMs,
                    now == old ? "old" : "new");
    }
}

// Ended by the desktop in the middle of a flood it logs: every line it showed is in the log.
TEST_F(FaultMatrix, TerminatedWhileLoggingAFlood) {
    PseudoTerminal far;
    ASSERT_TRUE(far.isValid());
    ASSERT_TRUE(vessik.start({u"--port"_s, far.slavePath()}));
    ASSERT_TRUE(vessik.run(u"open "_s + far.slavePath()));
    const QString log = vessik.path(u"field.log"_s);
    ASSERT_TRUE(vessik.run(u"log "_s + log));
    QByteArray flood;
    for (int i = 0; i < 20000; ++i)
        flood += "LINE " + QByteArray::number(i) + "\r\n";
    EXPECT_TRUE(pour(far, flood));
    ::kill(pid_t(vessik.process().processId()), SIGTERM);
    ASSERT_TRUE(vessik.process().waitForFinished(20000));
    EXPECT_EQ(vessik.process().exitCode(), 0);
    // Whatever was shown before the end is there, whole and in order: no line cut or lost.
    const QList<QByteArray> lines = contentsOf(log).split('\n');
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line is complete";
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ASSERT_TRUE(lines[i].endsWith("\tLINE " + QByteArray::number(i))) << lines[i].toStdString();
    std::printf("  box: %lld of 20000 lines shown and logged before the end\n",
                static_cast<long long>(lines.size() - 1));
}

// A viewer that takes the link's connection and never answers.
TEST_F(FaultMatrix, ViewerThatDoesNotAnswer) {
    vessik.useOwnProgramFolder();
    QDir().mkpath(vessik.runtimeFolder());
    QLocalServer silent;
    const QString socket =
        QDir(vessik.runtimeFolder()).filePath(u"TVessik2_Form-%1"_s.arg(::getuid()));
    ASSERT_TRUE(silent.listen(socket));
    QList<QLocalSocket*> held;
    QObject::connect(&silent, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* connection = silent.nextPendingConnection())
            held << connection;
    });
    ASSERT_TRUE(vessik.start());
    vessik.command(u"lookup PRINT"_s);
    EXPECT_FALSE(vessik.waitFor(u"done lookup"_s, 15000).isEmpty());
    EXPECT_FALSE(held.isEmpty());
    expectIntact();
}

// Files that are no program, opened as one: a clear box, nothing in the editor, and a save
// leaves them as they were.
TEST_F(FaultMatrix, OpenAPictureAndSave) {
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"a PNG picture", pngPicture()},
        {"200,000 random bytes", randomBytes(200'000, 11)},
    };
    ASSERT_TRUE(vessik.start());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = vessik.path(u"picture.bas"_s);
        writeFile(path, row.bytes);
        const qsizetype before = vessik.messages().size();
        ASSERT_TRUE(vessik.run(u"load "_s + path));
        ASSERT_EQ(vessik.messages().size(), before + 1);
        EXPECT_EQ(vessik.messages().last(),
                  path + u" はプログラムのテキストではありません (画像などのバイナリファイル)"_s);
        EXPECT_EQ(vessik.editorText(), textReport({}));
        ASSERT_TRUE(vessik.run(u"save"_s));
        EXPECT_EQ(contentsOf(path), row.bytes);
    }
    expectIntact();
}

// Ended with an edit unsaved and nobody asked: by the desktop's signal, or killed outright (a
// crash) once the running copy of the text is written. The next start names the file that
// holds the edit.
TEST_F(FaultMatrix, EndedWithAnUnsavedEdit) {
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        DrivenVessik first;
        const QString path = first.path(u"prog.bas"_s);
        writeFile(path, program(3));
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.run(u"load "_s + path));
        ASSERT_TRUE(first.run(u"append 40 PRINT \"編集\""_s));
        EXPECT_EQ(first.windowTitle(), u"*"_s + path);
        if (signal == SIGKILL) {
            EXPECT_TRUE(waitUntil(
                [&] {
                    return !QDir(first.recoveryFolder())
                                .entryList({u"unsaved-*.bas"_s}, QDir::Files)
                                .isEmpty();
                },
                20000));
        }
        ::kill(pid_t(first.process().processId()), signal);
        ASSERT_TRUE(first.process().waitForFinished(20000));

        DrivenVessik next;
        next.useDataFolder(first.dataFolder());
        ASSERT_TRUE(next.start());
        ASSERT_EQ(next.messages().size(), 1);
        const QStringList lines = next.messages().first().split(u"\\r"_s);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0],
                  u"前回の終了時に保存されていなかったプログラムを次のファイルに残しました．"_s);
        EXPECT_TRUE(contentsOf(lines[1]).endsWith("\r\n40 PRINT \"\xE7\xB7\xA8\xE9\x9B\x86\""))
            << contentsOf(lines[1]).right(40).toStdString();
        printBoxes(next);
        EXPECT_TRUE(next.quits());
        EXPECT_EQ(contentsOf(path), program(3)) << "the file is as it was";
    }
}
