#include "drivenvessik.h"
#include "eventwait.h"
#include "samplefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

// True once the process has its own handler for the signal: from then on the signal is a
// request to close, not the end of the process.
bool catchesSignal(qint64 pid, int signal) {
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// The real program on a settings file of the test's choosing, on the offscreen platform.
void startVessik(QProcess& vessik, const QString& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    vessik.setProcessEnvironment(environment);
    vessik.start(QStringLiteral(VESSIK_BIN_DIR "/Vessik"), {u"--settings"_s, settings});
}

// Whether the program ended by itself, cleanly, within a bounded wait; it is stopped if not.
::testing::AssertionResult endsCleanly(QProcess& vessik) {
    if (!vessik.waitForFinished(20000)) {
        vessik.kill();
        vessik.waitForFinished(5000);
        return ::testing::AssertionFailure() << "still running";
    }
    if (vessik.exitStatus() != QProcess::NormalExit || vessik.exitCode() != 0)
        return ::testing::AssertionFailure()
               << "status " << vessik.exitStatus() << ", code " << vessik.exitCode();
    return ::testing::AssertionSuccess();
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool holdsEveryKey(const QByteArray& settings) {
    return settings.startsWith("[Comport]\r\nComName=\r\n") && settings.contains("File10=");
}

} // namespace

// A desktop session that ends signals its programs; Vessik closes as if the user closed it.
TEST(VessikProgram, EndingTheSessionClosesTheWindowAndKeepsTheSettings) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        const QString settings = folder.filePath(u"Vessik.ini"_s);
        QProcess vessik;
        startVessik(vessik, settings);
        ASSERT_TRUE(vessik.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return catchesSignal(vessik.processId(), signal); }, 20000));

        ::kill(pid_t(vessik.processId()), signal);
        EXPECT_TRUE(endsCleanly(vessik));
        const QByteArray written = contentsOf(settings);
        EXPECT_TRUE(holdsEveryKey(written)) << written.left(40).toStdString();
    }
}

// A message box is no trap: the signal cancels it and the program ends as it would without it.
TEST(VessikProgram, EndingTheSessionWithAMessageBoxUpStillEndsTheProgram) {
    // A settings file that is not text is put aside with a message as the program starts.
    {
        QTemporaryDir folder;
        const QString settings = folder.filePath(u"Vessik.ini"_s);
        const QByteArray garbage = QByteArray(100, '\x01') + QByteArray(4, '\0');
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        QProcess vessik;
        startVessik(vessik, settings);
        ASSERT_TRUE(vessik.waitForStarted(5000));
        QString aside;
        ASSERT_TRUE(waitUntil(
            [&] {
                const QStringList names =
                    QDir(folder.path()).entryList({u"Vessik.ini.unreadable-*"_s}, QDir::Files);
                aside = names.isEmpty() ? QString() : folder.filePath(names.first());
                return !aside.isEmpty() && catchesSignal(vessik.processId(), SIGTERM);
            },
            20000));

        ::kill(pid_t(vessik.processId()), SIGTERM);
        EXPECT_TRUE(endsCleanly(vessik));
        EXPECT_TRUE(holdsEveryKey(contentsOf(settings)));
        EXPECT_EQ(contentsOf(aside), garbage);
    }
    // Settings that cannot be written are reported while the window closes.
    {
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(u"not-a-folder"_s);
        QFile(notAFolder).open(QIODevice::WriteOnly);
        QProcess vessik;
        startVessik(vessik, notAFolder + u"/Vessik.ini"_s);
        ASSERT_TRUE(vessik.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return catchesSignal(vessik.processId(), SIGTERM); }, 20000));

        ::kill(pid_t(vessik.processId()), SIGTERM);
        EXPECT_TRUE(endsCleanly(vessik));
    }
}

// "Vessik FILE", as a desktop's "Open with" starts it: the program is in the editor at start, or,
// for a file that is no program text, the editor stays empty and a box says why.
TEST(VessikProgram, AFileNamedOnTheCommandLineOpensAtStart) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;    // the editor's, when the file opened
        QString message; // after the path, when it did not
    };
    const Case cases[] = {
        {"a program in CP932", "10 PRINT \"\x93\xFA\x96\x7B\"\r\n20 END\r\n",
         u"10 PRINT \"日本\"\r\n20 END\r\n"_s, QString()},
        {"a picture", pngPicture(), QString(),
         u" はプログラムのテキストではありません (画像などのバイナリファイル)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrivenVessik vessik;
        const QString path = vessik.path(u"プログラム.bas"_s);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        ASSERT_TRUE(vessik.start({path}));
        const QByteArray text = c.text.toUtf8();
        EXPECT_EQ(vessik.editorText(), textReport(text));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(vessik.messages().isEmpty());
            EXPECT_EQ(vessik.windowTitle(), path);
        } else {
            EXPECT_EQ(vessik.messages(), QStringList{path + c.message});
            EXPECT_EQ(vessik.windowTitle(), u"Vessik 試作版 Ver.1.36 (2023/11/14)"_s);
        }
        EXPECT_TRUE(vessik.quits());
        EXPECT_EQ(contentsOf(path), c.bytes);
    }
}
