#include "eventwait.h"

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

} // namespace

// A desktop session that ends signals its programs; Vessik closes as if the user closed it.
TEST(VessikProgram, EndingTheSessionClosesTheWindowAndKeepsTheSettings) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        const QString settings = folder.filePath(u"Vessik.ini"_s);
        QProcess vessik;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        vessik.setProcessEnvironment(environment);
        vessik.start(QStringLiteral(VESSIK_BIN_DIR "/Vessik"), {u"--settings"_s, settings});
        ASSERT_TRUE(vessik.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return catchesSignal(vessik.processId(), signal); }, 20000));

        ::kill(pid_t(vessik.processId()), signal);
        ASSERT_TRUE(vessik.waitForFinished(20000));
        EXPECT_EQ(vessik.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(vessik.exitCode(), 0);
        QFile written(settings);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.startsWith("[Comport]\r\nComName=\r\n")) << bytes.left(40).toStdString();
        EXPECT_TRUE(bytes.contains("File10=")) << "every key written";
    }
}
