#include "eventwait.h"
#include "formchild.h"
#include <samplemanual.h>

#include <vessik/viewerlookup.h>
#include <viewer/vessik2form.h>
#include <viewer/viewerlink.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The viewer window on the sample manual, listening on the program link in a runtime folder of
// the test's own, and the workbench's manual look-up reaching it from another thread as the
// other program would.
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
        form.reset();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // F1 on a word in the workbench: it waits for the viewer's answers while this thread runs
    // the viewer.
    void lookUp(const QString& keyword) const {
        std::future<void> done = std::async(std::launch::async, [keyword] {
            openViewer(u"TVessik2_Form"_s, QString(), keyword, true);
        });
        ASSERT_TRUE(waitUntil(
            [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            10000));
    }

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
    std::unique_ptr<TVessik2_Form> form;
};

TEST_F(ViewerLinkTest, TheSameKeywordHandedOverAgainJumpsBackToItsHeading) {
    lookUp(u"PRINT"_s);
    EXPECT_EQ(childOf<QLineEdit>(*form, u"Edit1"_s)->text(), u"PRINT"_s);
    const QString heading = currentLine();
    EXPECT_TRUE(heading.startsWith(u"4.1.1 PRINT"_s)) << heading.toStdString();
    EXPECT_EQ(topLine(), heading);

    // The user reads on elsewhere in the manual, then asks for PRINT once more.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    list()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    ASSERT_NE(topLine(), heading);
    lookUp(u"PRINT"_s);
    EXPECT_EQ(currentLine(), heading);
    EXPECT_EQ(topLine(), heading);
    EXPECT_EQ(list()->selectedItems().size(), 1);
}

} // namespace
