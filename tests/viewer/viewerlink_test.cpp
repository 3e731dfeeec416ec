#include "eventwait.h"
#include "formchild.h"
#include "scriptedmessageboxes.h"
#include <samplemanual.h>

#include <ui/codeeditor.h>
#include <ui/link/programlink.h>
#include <vessik/mainform.h>
#include <vessik/viewerlookup.h>
#include <viewer/vessik2form.h>
#include <viewer/viewerlink.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The viewer window on the sample manual, listening on the program link in a runtime folder of
// the test's own, and the workbench's manual look-up reaching it as the other program would.
class ViewerLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        ASSERT_TRUE(copySampleManual(folder.path()));
        ViewerOptions options;
        options.programFolder = folder.path();
        form = std::make_unique<TVessik2_Form>(options);
        form->show();
        answerViewerRequests(form.get());
    }

    void TearDown() override {
        // The viewer goes first, so the workbench's close request at exit finds nobody.
        form.reset();
        workbench.reset();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The workbench's look-up; true when a running viewer took it.
    bool lookUp(const QString& keyword) const {
        QObject context;
        std::optional<bool> reached;
        openViewer(&context, u"TVessik2_Form"_s, QString(), keyword, true,
                   [&](bool viewer) { reached = viewer; });
        EXPECT_TRUE(waitUntil([&] { return reached.has_value(); }, 10000));
        return reached.value_or(false);
    }

    // The workbench's main window, with no viewer program in its folder to start, and its
    // editor holding a line with the caret inside PRINT.
    CodeEditor* startWorkbench() {
        StartOptions options;
        options.settingsPath = QDir(workbenchFolder.path()).filePath(u"Vessik.ini"_s);
        options.programFolder = workbenchFolder.path();
        options.listSystemPorts = false;
        workbench = std::make_unique<TVessik_MainForm>(options);
        workbench->show();
        auto* editor = childOf<CodeEditor>(*workbench, u"SynEdit1"_s);
        editor->setText(u"10 PRINT \"表示\" ' 画面に出す"_s);
        editor->setCursorPosition(0, 5);
        editor->setFocus();
        return editor;
    }

    QLineEdit* searchBox() const { return childOf<QLineEdit>(*form, u"Edit1"_s); }

    QListWidget* list() const { return childOf<QListWidget>(*form, u"ListBox1"_s); }
    QString currentLine() const {
        return list()->currentItem() ? list()->currentItem()->text() : QString();
    }
    QString topLine() const {
        const QListWidgetItem* item = list()->itemAt(2, 2);
        return item ? item->text() : QString();
    }

    QTemporaryDir runtime;
    QTemporaryDir folder;
    QTemporaryDir workbenchFolder;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TVessik2_Form> form;
    std::unique_ptr<TVessik_MainForm> workbench;
};

TEST_F(ViewerLinkTest, TheSameKeywordHandedOverAgainJumpsBackToItsHeading) {
    ASSERT_TRUE(lookUp(u"PRINT"_s));
    EXPECT_EQ(searchBox()->text(), u"PRINT"_s);
    const QString heading = currentLine();
    EXPECT_TRUE(heading.startsWith(u"4.1.1 PRINT"_s)) << heading.toStdString();
    EXPECT_EQ(topLine(), heading);

    // The user reads on elsewhere in the manual, then asks for PRINT once more.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    list()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    ASSERT_NE(topLine(), heading);
    ASSERT_TRUE(lookUp(u"PRINT"_s));
    EXPECT_EQ(currentLine(), heading);
    EXPECT_EQ(topLine(), heading);
    EXPECT_EQ(list()->selectedItems().size(), 1);
}

// F1 in the editor reaches the minimized viewer: it comes back restored, then searches the word
// at the caret; the help menu's item brings it forward without touching its search.
TEST_F(ViewerLinkTest, F1InTheEditorRestoresTheViewerAndSearchesTheWordAtTheCaret) {
    CodeEditor* editor = startWorkbench();
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    QTest::keyClick(editor, Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return searchBox()->text() == u"PRINT"_s; }, 10000));
    EXPECT_FALSE(form->isMinimized()) << "restored before the keyword arrived";
    EXPECT_TRUE(currentLine().startsWith(u"4.1.1 PRINT"_s)) << currentLine().toStdString();

    // A number asks for nothing: the viewer comes back, its search box keeps its text.
    editor->setText(u"20 GOTO 100"_s);
    editor->setCursorPosition(0, 10);
    searchBox()->setText(u"GOTO"_s);
    form->showMinimized();
    QTest::keyClick(editor, Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return !form->isMinimized(); }, 10000));
    EXPECT_EQ(searchBox()->text(), u"GOTO"_s);
}

// A viewer that takes the request and never answers: the window goes on handling its events
// while the request waits, and the request gives up on its own.
TEST_F(ViewerLinkTest, AViewerThatDoesNotAnswerLeavesTheWindowResponsive) {
    form.reset();
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(ProgramLinkServer::socketPath(u"TVessik2_Form"_s)));
    CodeEditor* editor = startWorkbench();

    QTest::keyClick(editor, Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }, 10000));
    QLocalSocket* request = silent.nextPendingConnection();
    ASSERT_TRUE(waitUntil([&] { return request->bytesAvailable() > 0; }, 10000));

    // The window takes typing from its event queue while the request is still open.
    QCoreApplication::postEvent(editor,
                                new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, u"字"_s));
    ASSERT_TRUE(waitUntil([&] { return editor->text().contains(u"字"_s); }, 10000));
    EXPECT_EQ(request->state(), QLocalSocket::ConnectedState) << "the request still waits";

    // The sender ends the request itself; the window stays as it was.
    EXPECT_TRUE(
        waitUntil([&] { return request->state() == QLocalSocket::UnconnectedState; }, 10000));
    EXPECT_TRUE(workbench->isVisible());
}

} // namespace
