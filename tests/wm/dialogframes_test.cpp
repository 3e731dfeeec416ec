#include "eventwait.h"
#include "framedwindows.h"
#include "modalanswer.h"
#include "scriptedmessageboxes.h"

#include <common/toolkittranslations.h>
#include <core/desktop/windowplacement.h>
#include <ui/codeeditor.h>
#include <vessik/transferbar.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

bool framed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed() && !handle->frameMargins().isNull();
}

void click(QWidget& form, const QString& button) {
    if (auto* pushed = form.findChild<QPushButton*>(button))
        pushed->click();
}

// A program with Japanese text, two PRINTs and array elements, so every dialog has its work.
const QString kProgram = u"10 PRINT \"温度\" ' 表示\r\n20 @[0] = 1\r\n30 PRINT A\r\n"_s;

class DialogFrames : public MainWindowUnderWindowManager {
protected:
    TVessik_MainForm& startWithProgram() {
        TVessik_MainForm& window = start();
        editor()->setText(kProgram);
        editor()->setCursorPosition(0, 0);
        editor()->setFocus();
        return window;
    }

    CodeEditor* editor() { return form->findChild<CodeEditor*>(u"SynEdit1"_s); }

    // The top-left corner of the text at a line and column, on the screen.
    QPoint spotOf(int line, int column) {
        const long position = editor()->positionOf(line, column);
        const int x =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
        const int y =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
        return editor()->viewport()->mapToGlobal(QPoint(x, y));
    }

    void moveWindow(QPoint corner) {
        form->move(corner);
        ASSERT_TRUE(waitUntil([&] { return drawnFrame(*form).topLeft() == corner; }));
    }

    ScriptedMessageBoxes boxes;
};

struct Opening {
    const char* what;
    const char16_t* menuItem;
    const char16_t* form;
    bool selectAll;
};

// Opens the dialog through its menu item as the user does, and takes its frame once the window
// manager has drawn it; the dialog is then cancelled.
std::optional<QRect> frameOfOpening(TVessik_MainForm& window, const Opening& opening) {
    std::optional<QRect> frame;
    ModalAnswer answer([&](QWidget& modal) {
        if (modal.objectName() != QString::fromUtf16(opening.form) || !framed(modal))
            return false;
        frame = drawnFrame(modal);
        qobject_cast<QDialog*>(&modal)->reject();
        return true;
    });
    window.findChild<QAction*>(QString::fromUtf16(opening.menuItem))->trigger();
    EXPECT_TRUE(answer.done()) << "the dialog showed";
    return frame;
}

// The toolkit's own centring misjudges the frame of a dialog that has never shown: the first
// opening of each dialog counts most, so each gets a new main window with its forms.
TEST_F(DialogFrames, EachDialogOpensCentredOnTheMainWindow) {
    const Opening openings[] = {
        {"search", u"N34", u"TkensakuForm", false},
        {"replace", u"N35", u"TkensakuForm", false},
        {"colours", u"N29", u"TsetColorForm", false},
        {"array conversion", u"N28", u"ThenkanForm", false},
        {"subscript shift", u"N46", u"TkansanForm", true},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        TVessik_MainForm& window = startWithProgram();
        if (opening.selectAll)
            editor()->selectAll();
        for (const char* time : {"first opening", "after the window moved"}) {
            SCOPED_TRACE(time);
            const QRect main = drawnFrame(window);
            const std::optional<QRect> dialog = frameOfOpening(window, opening);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->topLeft(), centredOn(main, dialog->size()))
                << "main window " << ::testing::PrintToString(main) << ", dialog "
                << ::testing::PrintToString(*dialog);
            moveWindow({60, 40});
        }
        closeWindow();
    }
}

// The main window has a resizing border at its bottom that the fixed-size question has not:
// the question's own frame decides where it stands.
TEST_F(DialogFrames, TheReplaceQuestionStandsOnTheOccurrencesLine) {
    startWithProgram();
    struct Asked {
        QRect frame;
        QPoint spot;
    };
    std::vector<Asked> asked;
    // The occurrences of PRINT: the first is skipped, the second stops the replacing.
    const QPoint occurrences[] = {{0, 3}, {2, 3}};
    ModalAnswer answer([&](QWidget& modal) {
        if (modal.objectName() == u"TkensakuForm"_s) {
            modal.findChild<QComboBox*>(u"ComboBox1"_s)->lineEdit()->setText(u"PRINT"_s);
            modal.findChild<QComboBox*>(u"ComboBox2"_s)->lineEdit()->setText(u"LPRINT"_s);
            click(modal, u"Button1"_s);
            return false;
        }
        if (modal.objectName() != u"TchikanKakuninForm"_s || !framed(modal) ||
            asked.size() >= std::size(occurrences))
            return false;
        const QPoint at = occurrences[asked.size()];
        asked.push_back({drawnFrame(modal), spotOf(at.x(), at.y())});
        click(modal, asked.size() == 1 ? u"Button2"_s : u"Button3"_s);
        return asked.size() == std::size(occurrences);
    });
    form->findChild<QAction*>(u"N35"_s)->trigger();
    ASSERT_TRUE(answer.done());
    for (const Asked& each : asked) {
        EXPECT_EQ(each.frame.left(), each.spot.x());
        EXPECT_EQ(each.frame.bottom() + 1, each.spot.y())
            << "question " << ::testing::PrintToString(each.frame) << ", text at "
            << ::testing::PrintToString(each.spot);
    }
    EXPECT_EQ(editor()->text(), kProgram) << "nothing was replaced";
}

// Real boxes, as the program shows them: no scripted ones here.
class MessageBoxFrames : public MainWindowUnderWindowManager {};

// Centred on the screen, not on the window that asks, whichever way the box is made.
TEST_F(MessageBoxFrames, MessagesAndQuestionsStandCentredOnTheScreen) {
    installToolkitTranslations();
    TVessik_MainForm& window = start();
    window.findChild<CodeEditor*>(u"SynEdit1"_s)->setText(kProgram);
    window.move(20, 10);
    struct Box {
        const char* what;
        std::function<void(TVessik_MainForm&)> ask;
        QMessageBox::StandardButton answer;
        const char16_t* answerCaption;
    };
    const Box shown[] = {
        {"送信 with the port closed: a message",
         [](TVessik_MainForm& w) { w.transferBar().sendOrAbort(); }, QMessageBox::Ok, u"OK"},
        {"新規作成 over a program never saved: the save question",
         [](TVessik_MainForm& w) { w.findChild<QAction*>(u"N7"_s)->trigger(); },
         QMessageBox::Cancel, u"キャンセル"},
    };
    for (const Box& box : shown) {
        SCOPED_TRACE(box.what);
        std::optional<QRect> frame;
        QString caption;
        ModalAnswer answer([&](QWidget& modal) {
            auto* message = qobject_cast<QMessageBox*>(&modal);
            if (!message || !framed(modal))
                return false;
            frame = drawnFrame(modal);
            caption = message->button(box.answer)->text();
            message->button(box.answer)->click();
            return true;
        });
        box.ask(window);
        // A transfer's box is one the window does not wait in.
        ASSERT_TRUE(waitUntil([&] { return answer.done(); }, 10000));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->topLeft(), centredOn(workArea(), frame->size()))
            << "box " << ::testing::PrintToString(*frame);
        EXPECT_TRUE(caption.startsWith(QString::fromUtf16(box.answerCaption)))
            << caption.toStdString();
    }
    EXPECT_EQ(window.findChild<CodeEditor*>(u"SynEdit1"_s)->text(), kProgram);
}

} // namespace
