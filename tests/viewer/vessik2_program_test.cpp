#include "eventwait.h"

#include <ui/link/programlink.h>
#include <vessik/viewerlookup.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The real viewer program, started as a desktop starts it, with a runtime folder of the test's
// own so that no viewer the user runs is disturbed.
class Vessik2ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }

    void TearDown() override {
        for (QProcess* viewer : {&first, &second}) {
            if (viewer->state() != QProcess::NotRunning) {
                viewer->kill();
                viewer->waitForFinished(5000);
            }
        }
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void start(QProcess& viewer, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        viewer.setProcessEnvironment(environment);
        viewer.start(QStringLiteral(VESSIK_BIN_DIR "/Vessik2"), arguments);
    }

    // The workbench's look-up; true when a running viewer took it.
    static bool lookUp(const QString& keyword) {
        QObject context;
        std::optional<bool> reached;
        openViewer(&context, u"TVessik2_Form"_s, QStringLiteral(VESSIK_BIN_DIR), keyword, true,
                   [&](bool viewer) { reached = viewer; });
        EXPECT_TRUE(waitUntil([&] { return reached.has_value(); }, 20000));
        return reached.value_or(false);
    }

    static std::optional<LinkAnswer> ask(const LinkRequest& request) {
        return sendLinkRequest(u"TVessik2_Form"_s, request, 2000);
    }

    QTemporaryDir runtime;
    QProcess first;
    QProcess second;
};

TEST_F(Vessik2ProgramTest, OneViewerAnswersSearchesAndCloses) {
    start(first, {u"PRINT"_s});
    ASSERT_TRUE(
        waitUntil([&] { return ask(linkRequest(LinkRequestKind::Find)).has_value(); }, 20000));

    // A second start brings the first forward and ends; the first keeps running.
    start(second, {u"GOTO"_s});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    EXPECT_EQ(ask(setTextRequest(u"GOTO"_s)), (LinkAnswer{true, false}));
    EXPECT_EQ(ask(linkRequest(LinkRequestKind::Close)), (LinkAnswer{true, false}));
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
}

// The workbench's side: F1 starts the viewer with the keyword when none runs, reaches the
// running one afterwards, and the close option ends it.
TEST_F(Vessik2ProgramTest, TheWorkbenchStartsReachesAndClosesTheViewer) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_FALSE(lookUp(u"PRINT"_s)) << "no viewer ran yet";
    ASSERT_TRUE(
        waitUntil([&] { return ask(linkRequest(LinkRequestKind::Find)).has_value(); }, 20000))
        << "the viewer was started";
    // Reached again: a number asks for nothing and only brings the viewer forward.
    EXPECT_TRUE(lookUp(QString()));
    EXPECT_TRUE(lookUp(u"GOTO"_s));
    closeViewer(u"TVessik2_Form"_s);
    EXPECT_TRUE(
        waitUntil([&] { return !ask(linkRequest(LinkRequestKind::Find)).has_value(); }, 20000))
        << "the close request ended it";
}

} // namespace
