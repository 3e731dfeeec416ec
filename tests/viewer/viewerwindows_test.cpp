/*
 * These tests drive the viewer form and its pin layout window as a user would. Each test builds
 * the form through start(), which records every link request the viewer sends in requests and
 * answers it from the flags given. Buttons are then pressed by object name, and the tests check
 * the windows' geometry, the picture fit, the arrangement with the workbench and the PDF-to-text
 * conversion. writePicture puts a plain red picture in the test's own program folder, and without
 * it the pin window stays hidden. Arrangement checks compare against arrangeWindows on the real
 * work area, not fixed numbers, so they hold on any screen.
 */
#include "eventwait.h"
#include "formchild.h"
#include "scriptedmessageboxes.h"
#include "scriptedviewerdialogs.h"
#include "testpdfs.h"

#include <core/desktop/windowarrangement.h>
#include <core/manual/refindexmodel.h>
#include <viewer/indexgrid.h>
#include <viewer/vessik2form.h>
#include <viewer/vessik2pinform.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Tests write this name into the program folder and also check the copy delivered beside the
// binaries.
const QString kPicture = u"Vessik2_PIN.png"_s;

// The viewer with its pin layout window, and a workbench that answers from a script.
class ViewerWindowsTest : public ::testing::Test {
protected:
    // Calling this again replaces the previous form, so one test can restart the viewer with other
    // flags.
    TVessik2_Form& start(bool workbenchRuns = true, bool workbenchMinimized = false,
                         const QString& keyword = {}) {
        ViewerOptions options;
        options.programFolder = folder.path();
        options.keyword = keyword;
        // Each request is appended before the answer, so tests can compare the exact order asked.
        // Returning nullopt stands for a workbench that is not running; otherwise the answer
        // reports success with the given minimized flag.
        options.workbenchLink = [=, this](const LinkRequest& request) {
            requests << request;
            return workbenchRuns ? std::optional(LinkAnswer{true, workbenchMinimized})
                                 : std::nullopt;
        };
        form = std::make_unique<TVessik2_Form>(options);
        form->show();
        return *form;
    }

    // A solid red picture keeps pixel checks simple: red is picture, black is the background
    // beside it. An ASSERT here only leaves this helper, so the caller carries on after a failed
    // save.
    void writePicture(const QSize& size) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(kPicture)));
    }

    // The pin window is looked up by object name among the form's children on each call.
    TVessik2_PIN_Form& pins() const {
        return *childOf<TVessik2_PIN_Form>(*form, u"TVessik2_PIN_Form"_s);
    }
    void click(const QString& button) const { childOf<QPushButton>(*form, button)->click(); }

    // Members are destroyed in reverse order, so the form goes before the folder it reads from is
    // removed.
    QTemporaryDir folder;
    QList<LinkRequest> requests;
    std::unique_ptr<TVessik2_Form> form;
};

TEST_F(ViewerWindowsTest, ThePinLayoutOpensOverTheViewersLowerPart) {
    start();
    form->setGeometry(100, 80, 900, 600);
    click(u"SpeedButton1"_s);
    EXPECT_FALSE(pins().isVisible()) << "no picture, no window";

    writePicture({200, 100});
    click(u"SpeedButton1"_s);
    ASSERT_TRUE(pins().isVisible());
    EXPECT_EQ(pins().windowTitle(), u"Dalvo1 評価ボード PIN 配置"_s);
    EXPECT_EQ(pins().Image1->picture().size(), QSize(200, 100));
    const QRect viewer = form->frameGeometry();
    const QRect pin = pins().frameGeometry();
    EXPECT_EQ(pin.left(), viewer.left());
    EXPECT_EQ(pin.width(), viewer.width());
    EXPECT_EQ(pin.bottom(), viewer.bottom());
    EXPECT_LT(pin.height(), viewer.height());
}

// Into 400x300 the scale is min(400/200, 300/100) = 2, giving 400x200 at y (300-200)/2 = 50. Into
// 900x90 it is min(4.5, 0.9) = 0.9, giving 180x90 at x (900-180)/2 = 360.
TEST_F(ViewerWindowsTest, ThePictureIsCentredAndKeepsItsProportions) {
    FittedPicture image;
    writePicture({200, 100});
    ASSERT_TRUE(image.load(QDir(folder.path()).filePath(kPicture)));
    image.resize(400, 300);
    EXPECT_EQ(image.pictureRect(), QRect(0, 50, 400, 200));
    image.resize(900, 90);
    EXPECT_EQ(image.pictureRect(), QRect(360, 0, 180, 90));
    EXPECT_FALSE(image.load(QDir(folder.path()).filePath(u"none.png"_s)));
    EXPECT_EQ(image.picture().size(), QSize(200, 100)) << "a failed load keeps the picture";
}

// What the user sees: the picture fills the window above its status bar as far as its proportions
// let it, whatever size the window is given.
TEST_F(ViewerWindowsTest, ThePinWindowShowsThePictureScaledToTheWindow) {
    start();
    writePicture({200, 100});
    click(u"SpeedButton1"_s);
    ASSERT_TRUE(pins().isVisible());
    // One wide and one tall size, so both the bars-at-the-sides and the bars-above-and-below cases
    // are drawn.
    for (const QSize size : {QSize(900, 300), QSize(400, 500)}) {
        pins().resize(size);
        // The size is polled rather than read at once, and the check only goes on once the window
        // has taken it.
        ASSERT_TRUE(waitUntil([&] { return pins().size() == size; }));
        const QWidget& image = *pins().Image1;
        EXPECT_EQ(image.width(), size.width());
        // The image must end exactly one pixel above the status bar's top, with no gap.
        EXPECT_EQ(image.geometry().bottom() + 1, pins().StatusBar1->geometry().top());
        const QImage shown = pins().grab(image.geometry()).toImage();
        // Twice as wide as high, centred: red inside that box, black beside it.
        const QSize fitted = QSize(200, 100).scaled(shown.size(), Qt::KeepAspectRatio);
        const QRect picture(
            QPoint((shown.width() - fitted.width()) / 2, (shown.height() - fitted.height()) / 2),
            fitted);
        for (const QPoint at : {picture.topLeft(), picture.bottomRight(), picture.center()})
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
        // Narrower than the area means bars at the sides, so the middle of the left edge is
        // sampled; otherwise the middle of the top edge.
        const QPoint beside = picture.width() < shown.width() ? QPoint(0, shown.height() / 2)
                                                              : QPoint(shown.width() / 2, 0);
        EXPECT_EQ(shown.pixelColor(beside), QColor(Qt::black));
    }
}

// VESSIK_BIN_DIR comes from the build, so this checks the file actually shipped: a PNG that loads,
// is wider than high and is under 100 KiB.
TEST_F(ViewerWindowsTest, TheDeliveredPictureIsASmallPng) {
    const QString delivered = QStringLiteral(VESSIK_BIN_DIR "/") + kPicture;
    const QImage picture(delivered, "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height()) << "the board lies across the window";
    EXPECT_LT(QFileInfo(delivered).size(), 100 * 1024);
}

// The workbench runs and is minimized. The expected requests show the order: ask whether it is
// minimized, restore it, place it in its part of the work area, then bring it forward.
TEST_F(ViewerWindowsTest, ArrangingPutsTheViewerRightAndTheWorkbenchLeft) {
    start(true, true);
    writePicture({200, 100});
    click(u"SpeedButton1"_s);
    click(u"SpeedButton2"_s);

    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const WindowArrangement expected = arrangeWindows(workArea, true);
    EXPECT_EQ(form->frameGeometry(), expected.viewer);
    EXPECT_EQ(pins().frameGeometry(), *expected.pinLayout);
    const QRect workbench = expected.workbench;
    const QList<LinkRequest> asked = {
        linkRequest(LinkRequestKind::IsMinimized), linkRequest(LinkRequestKind::Restore),
        placeRequest(workbench.x(), workbench.y(), workbench.width(), workbench.height()),
        linkRequest(LinkRequestKind::Foreground)};
    EXPECT_EQ(requests, asked);
}

// With no workbench and the pin window closed, the viewer takes the layout without the pin window.
// The closed window keeps where it was, and only the minimized query is sent.
TEST_F(ViewerWindowsTest, AClosedPinLayoutAndAnAbsentWorkbenchStayOut) {
    start(false);
    writePicture({200, 100});
    click(u"SpeedButton1"_s);
    pins().close();
    const QRect closedAt = pins().frameGeometry();
    click(u"SpeedButton2"_s);

    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry(), arrangeWindows(workArea, false).viewer);
    EXPECT_EQ(pins().frameGeometry(), closedAt);
    EXPECT_EQ(requests, QList<LinkRequest>({linkRequest(LinkRequestKind::IsMinimized)}))
        << "nothing more is asked of a workbench that is not there";

    // start() does not clear requests, so the second part clears them itself.
    requests.clear();
    start(true, false);
    click(u"SpeedButton2"_s);
    // Three requests: the minimized query, the Place and one more, with no Restore between the
    // query and the Place.
    ASSERT_EQ(requests.size(), 3) << "a workbench that is not minimized is not restored";
    EXPECT_EQ(requests[1].kind, LinkRequestKind::Place);
}

// The PDF made from a manual is the newest manual: the viewer reads it at once.
TEST_F(ViewerWindowsTest, APdfTurnedIntoTextBecomesTheManual) {
    ScriptedViewerDialogs dialogs;
    ScriptedMessageBoxes boxes;
    start(true, false, u"Zqxj"_s);
    EXPECT_TRUE(form->refFileName().isEmpty());

    // No PDF answers are queued yet, so this first dialog counts as cancelled.
    click(u"SpeedButton15"_s);
    EXPECT_EQ(dialogs.pdfOpenings, 1);
    EXPECT_TRUE(boxes.messages.isEmpty()) << "a cancelled dialog does nothing";

    QTemporaryDir elsewhere;
    const QString pdf =
        QDir(elsewhere.path()).filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.pdf"_s);
    // Two pages: a contents line with dot leaders and a page number, and the heading itself with
    // its body.
    writeTextPdf(pdf, {u"1.1 ZQXJ STATEMENT ............ 2"_s, u"1.1 ZQXJ STATEMENT\nbody"_s});
    dialogs.pdfAnswers = {pdf};
    click(u"SpeedButton15"_s);

    // The text file goes into the program folder, not beside the PDF, with the same base name and
    // a .txt ending.
    const QString made =
        QDir(folder.path()).filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.txt"_s);
    EXPECT_EQ(boxes.messages, QStringList({u"TEXT ファイルを作成しました．"_s}));
    EXPECT_TRUE(QFile::exists(made));
    EXPECT_EQ(form->refFileName(), made);
    EXPECT_EQ(form->windowTitle(), made);
    auto* grid = childOf<IndexGrid>(*form, u"StringGrid1"_s);
    // The keyword Zqxj finds ZQXJ STATEMENT in the new text, whatever the case of its letters.
    EXPECT_EQ(grid->entries().entryAt(0).title, u"ZQXJ STATEMENT"_s)
        << "the keyword searched again";
    auto* list = childOf<QListWidget>(*form, u"ListBox1"_s);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), u"1.1 ZQXJ STATEMENT"_s);
}

} // namespace
