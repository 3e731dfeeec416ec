#include "framedwindows.h"
#include "scriptedmessageboxes.h"

#include <core/desktop/windowarrangement.h>
#include <core/desktop/windowplacement.h>
#include <ui/link/programlink.h>
#include <ui/link/windowlink.h>

#include <QFile>
#include <QMenuBar>

#include <future>

using namespace Qt::Literals::StringLiterals;

namespace {

// The frame's corner as the settings file keeps it, in the main window's section (other
// windows keep a corner of their own).
QPoint storedCorner(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    QPoint corner(-1, -1);
    bool inForm = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray key = line.trimmed();
        if (key.startsWith('['))
            inForm = key == "[Form]";
        if (inForm && key.startsWith("Top="))
            corner.setY(key.mid(4).toInt());
        if (inForm && key.startsWith("Left="))
            corner.setX(key.mid(5).toInt());
    }
    return corner;
}

class MainWindowFrame : public MainWindowUnderWindowManager {
protected:
    ScriptedMessageBoxes boxes;
};

TEST_F(MainWindowFrame, ComesBackWhereItWasLeftOverThreeStarts) {
    // The first start centres the frame on the work area, around the designed client area.
    const QRect first = drawnFrame(start());
    EXPECT_EQ(form->size(), QSize(701, 501 + form->menuBar()->height()));
    EXPECT_EQ(first.topLeft(), centredOn(workArea(), first.size()));
    closeWindow();
    EXPECT_EQ(storedCorner(settingsPath()), first.topLeft());

    // The second comes back there, and the user moves it by its title bar.
    EXPECT_EQ(drawnFrame(start()).topLeft(), first.topLeft());
    const QPoint moved(40, 30);
    form->move(moved);
    ASSERT_TRUE(waitUntil([&] { return drawnFrame(*form).topLeft() == moved; }))
        << "moved to " << ::testing::PrintToString(drawnFrame(*form));
    closeWindow();
    EXPECT_EQ(storedCorner(settingsPath()), moved);

    // The third comes back where the second was left.
    EXPECT_EQ(drawnFrame(start()).topLeft(), moved);
    closeWindow();
    EXPECT_EQ(storedCorner(settingsPath()), moved);
}

// The sender blocks while it waits, so it runs beside the event loop that serves the request.
void sendFromAnotherThread(const QString& windowClass, const LinkRequest& request) {
    auto answer =
        std::async(std::launch::async, [&] { return sendLinkRequest(windowClass, request, 5000); });
    waitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
              8000);
    EXPECT_TRUE(answer.get()) << "the window answers the request";
}

// Controls side by side in a row, each at least as wide as its layout lets it become, none
// over the next, the last inside the window.
void expectSideBySide(const QWidget& window, const QStringList& names) {
    const QWidget* client = window.findChild<QWidget*>(u"ClientArea"_s);
    ASSERT_TRUE(client);
    int right = -1;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto* control = window.findChild<QWidget*>(name);
        ASSERT_TRUE(control);
        const QRect shown(control->mapTo(client, QPoint()), control->size());
        const int least = control->minimumWidth() > 0 ? control->minimumWidth()
                                                      : control->minimumSizeHint().width();
        EXPECT_TRUE(control->isVisible());
        EXPECT_GE(shown.width(), least);
        EXPECT_GT(shown.left(), right);
        right = shown.right();
    }
    EXPECT_LT(right, client->width());
}

// On a screen 1365 pixels wide the viewer takes the right half and asks the workbench, through
// the link between the programs, to take the 683 pixels left of it.
TEST_F(MainWindowFrame, TakesTheHalfTheWindowArrangementGivesIt) {
    TVessik_MainForm& window = start();
    const QString windowClass =
        u"VessikFrameTestWorkbench%1"_s.arg(QCoreApplication::applicationPid());
    answerWindowRequests(&window, windowClass);
    const QRect workbench = arrangeWindows(workArea(), false).workbench;
    ASSERT_EQ(workbench.width(), 683);

    sendFromAnotherThread(windowClass, placeRequest(workbench.x(), workbench.y(), workbench.width(),
                                                    workbench.height()));
    EXPECT_TRUE(waitUntil([&] { return drawnFrame(window) == workbench; }))
        << "placed at " << ::testing::PrintToString(drawnFrame(window));

    expectSideBySide(window, {u"ApdStatusLight1"_s, u"ApdStatusLight2"_s, u"ComboBox4"_s,
                              u"SpeedButton3"_s, u"SpeedButton2"_s, u"Panel1"_s});
    expectSideBySide(window, {u"ComboBox3"_s, u"Panel5"_s, u"Panel6"_s, u"Edit2"_s});
    expectSideBySide(window, {u"Edit1"_s, u"SpeedButton5"_s, u"SpeedButton6"_s, u"Panel2"_s,
                              u"Label3"_s, u"CheckBox1"_s, u"Panel4"_s, u"Panel3"_s});
}

} // namespace
