/*
 * Checks the replace-confirmation dialog: its title, its four captioned buttons in one row, the
 * answer that each button, key or closing gives, and where it places itself. The fixture owns one
 * parentless form, which every case reopens through open(). The answering test reuses that form,
 * so it runs a known answer through it before each opening. The placement test builds its own
 * owned form and checks the frame's corner against the given point.
 */
#include "formchild.h"
#include <vessik/chikankakuninform.h>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class ChikanKakuninFormTest : public ::testing::Test {
protected:
    // Placing comes before showing because the form places itself from its first showing on.
    // Waiting until the window is active lets later key clicks reach it. ASSERT_TRUE returns only
    // from this helper, so the calling test goes on after a failure here.
    void open() {
        form.placeAbove(QPoint(200, 300));
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Goes through childOf, so a missing button is recorded as a failure and comes back as null.
    QPushButton* button(const QString& name) { return childOf<QPushButton>(form, name); }

    TchikanKakuninForm form{nullptr};
};

TEST_F(ChikanKakuninFormTest, FourButtonsInOneRow) {
    open();
    EXPECT_EQ(form.windowTitle(), u"置換確認"_s);
    const QStringList captions = {u"置換する (&Y)"_s, u"しない (&N)"_s, u"中止 (ESC)"_s,
                                  u"すべて置換 (&A)"_s};
    // Starting at -1 lets the first button sit at x 0. Each later button must start right of the
    // previous button's right edge. For example, if Button1 ends at x 90, Button2 must start at 91
    // or later, so overlapping or reordered buttons fail.
    int right = -1;
    for (int index = 0; index < captions.size(); ++index) {
        QPushButton* each = button(u"Button%1"_s.arg(index + 1));
        ASSERT_TRUE(each);
        EXPECT_EQ(each->text(), captions[index]);
        EXPECT_EQ(each->y(), button(u"Button1"_s)->y());
        EXPECT_GT(each->x(), right);
        right = each->geometry().right();
    }
}

// One way of answering: a name for the trace, the action done to the shown form, the answer
// expected, and whether that action hides the form.
struct Answering {
    const char* name;
    std::function<void(TchikanKakuninForm&)> act;
    ReplaceAnswer answer;
    bool closes = true;
};

TEST_F(ChikanKakuninFormTest, EachWayOfClosingGivesItsAnswer) {
    auto click = [](const char16_t* name) {
        return [=](TchikanKakuninForm& shown) {
            shown.findChild<QPushButton*>(QString::fromUtf16(name))->click();
        };
    };
    auto key = [](Qt::Key pressed, Qt::KeyboardModifiers held = Qt::NoModifier) {
        return [=](TchikanKakuninForm& shown) {
            QTest::keyClick(&shown, pressed, held);
        };
    };
    // Enter and Y both give Replace, and Alt+N and plain N both give Skip. Ctrl+A leaves the form
    // open, and the Cancel expected for it comes from closing the form by hand afterwards.
    const Answering answerings[] = {
        {"置換する", click(u"Button1"), ReplaceAnswer::Replace},
        {"しない", click(u"Button2"), ReplaceAnswer::Skip},
        {"中止", click(u"Button3"), ReplaceAnswer::Cancel},
        {"すべて置換", click(u"Button4"), ReplaceAnswer::ReplaceAll},
        {"Esc", key(Qt::Key_Escape), ReplaceAnswer::Cancel},
        {"close box", [](TchikanKakuninForm& shown) { shown.close(); }, ReplaceAnswer::Cancel},
        {"Enter", key(Qt::Key_Return), ReplaceAnswer::Replace},
        {"Y", key(Qt::Key_Y), ReplaceAnswer::Replace},
        {"Alt+N", key(Qt::Key_N, Qt::AltModifier), ReplaceAnswer::Skip},
        {"N", key(Qt::Key_N), ReplaceAnswer::Skip},
        {"A", key(Qt::Key_A), ReplaceAnswer::ReplaceAll},
        {"Ctrl+A", key(Qt::Key_A, Qt::ControlModifier), ReplaceAnswer::Cancel, false},
    };
    for (const Answering& answering : answerings) {
        SCOPED_TRACE(answering.name);
        // The previous opening's answer must not carry over into this one.
        form.show();
        button(u"Button4"_s)->click();
        open();

        answering.act(form);
        if (answering.closes) {
            // An access key with Alt presses its button visibly, which takes a moment.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 2000));
        } else {
            EXPECT_TRUE(form.isVisible());
            // Closing the still-open form is what sets the Cancel that is expected for Ctrl+A.
            form.close();
        }
        EXPECT_EQ(form.answer(), answering.answer);
    }
}

// Placed by its own frame from its first showing on (the window manager's own frames are tested
// in tests/wm).
TEST(ChikanKakuninFormPlacement, SitsWithItsFramesBottomLeftCornerAtThePoint) {
    // The form is given an owner that is already shown and exposed.
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TchikanKakuninForm form(&owner);
    for (const QPoint point : {QPoint(200, 300), QPoint(10, 700)}) {
        form.placeAbove(point);
        form.show();
        const QRect frame = form.frameGeometry();
        EXPECT_EQ(frame.left(), point.x());
        // QRect::bottom() is top + height - 1, so top + height is the first row below the frame.
        // With a frame top of 200 and a height of 100, that row is 300, the point's y.
        EXPECT_EQ(frame.top() + frame.height(), point.y());
        // A frame taller than the client area shows that the decorations are counted in the
        // placement.
        EXPECT_GT(frame.height(), form.height()) << "a frame is shown";
        // Closing between points makes each point apply to a fresh showing.
        form.close();
    }
}

} // namespace
