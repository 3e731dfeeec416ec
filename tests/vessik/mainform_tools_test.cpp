/*
 * Tests of the editor tools reached from the main form's buttons and menu: line numbering, the
 * formatter, the used-variable list, array conversion and the subscript shift. Each test sets the
 * editor text and fires the tool through its button or action, then checks the resulting text.
 * Answers to question boxes are queued in boxes.answers, and answers to the tool dialogs in the
 * dialogs queues, before the tool is fired. The tests also check that a single undo reverses what
 * a tool did.
 */
#include "mainformfixture.h"
#include "scripteddialogs.h"

#include <ui/codeeditor.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <ui/consoleview.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds a shortcut to the editor and a queue of scripted answers for the array and subscript
// dialogs.
class ToolsTest : public MainFormTest {
protected:
    CodeEditor* editor() const { return child<CodeEditor>(u"SynEdit1"_s); }

    ScriptedEditorDialogs dialogs;
};

TEST_F(ToolsTest, LineNumbersComeAndGoAsOneUndoStep) {
    start();
    editor()->setText(u"PRINT 1\r\n' note\r\nEND"_s);
    // The numbering starts at the value in Edit1, and the expectation shows steps of 10: 500, 510,
    // 520.
    child<QLineEdit>(u"Edit1"_s)->setText(u"500"_s);
    child<QPushButton>(u"SpeedButton5"_s)->click();
    EXPECT_EQ(editor()->text(), u"500 PRINT 1\r\n510 ' note\r\n520 END"_s);
    child<QPushButton>(u"SpeedButton6"_s)->click();
    EXPECT_EQ(editor()->text(), u"PRINT 1\r\n' note\r\nEND"_s) << "comment lines keep theirs";
    // One undo returns to the numbered text, so the removal was a single step.
    editor()->undo();
    EXPECT_EQ(editor()->text(), u"500 PRINT 1\r\n510 ' note\r\n520 END"_s);
}

TEST_F(ToolsTest, TheFormatterAsksFirst) {
    start();
    const QString program = u"10 FOR I=1 TO 3\r\n20 PRINT I\r\n30 NEXT"_s;
    editor()->setText(program);
    child<QAction>(u"N48"_s)->trigger();
    // No answer is queued, so the question gets no Yes and the text stays as it was.
    ASSERT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(editor()->text(), program) << "anything but Yes changes nothing";
    boxes.answers << MessageBoxes::Answer::Yes;
    child<QAction>(u"N48"_s)->trigger();
    // The line numbers are dropped and the loop body is indented with a tab.
    EXPECT_EQ(editor()->text(), u"FOR I=1 TO 3\r\n\tPRINT I\r\nNEXT"_s);
}

TEST_F(ToolsTest, UsedVariablesGoToTheConsole) {
    start();
    editor()->setText(u"10 A=1\r\n20 FOR I=1 TO 3\r\n30 B = A"_s);
    child<QAction>(u"N26"_s)->trigger();
    // The variables are listed sorted and separated by ", ", and the console ends with a newline.
    EXPECT_EQ(child<ConsoleView>(u"Memo2"_s)->toPlainText(), u"使用変数 = A, B, I\n"_s)
        << "the caret goes on the fresh line below the note";
}

TEST_F(ToolsTest, ArrayConversionReplacesTheTableUndoably) {
    start();
    editor()->setText(u"1,2\r\n3"_s);
    // With scale "1", the values spread over two lines become elements 0 to 2 in reading order.
    ArrayConversionChoice choice;
    choice.scaleText = u"1"_s;
    dialogs.arrayConversionAnswers << choice;
    child<QAction>(u"N28"_s)->trigger();
    EXPECT_EQ(editor()->text(), u"@[0] = 1\r\n@[1] = 2\r\n@[2] = 3"_s);
    editor()->undo();
    EXPECT_EQ(editor()->text(), u"1,2\r\n3"_s);
}

TEST_F(ToolsTest, SubscriptShiftNeedsASelection) {
    start();
    editor()->setText(u"10 @[1]=@[2]"_s);
    child<QAction>(u"N46"_s)->trigger();
    // Without a selection, a message is shown and the dialog is never asked for.
    EXPECT_EQ(boxes.messages, QStringList({u"対象範囲が選択されていません. "_s}));
    EXPECT_TRUE(dialogs.subscriptShiftRequests.empty());

    editor()->selectAll();
    SubscriptShiftChoice choice;
    choice.amountText = u"10"_s;
    dialogs.subscriptShiftAnswers << choice;
    child<QAction>(u"N46"_s)->trigger();
    // A shift of 10 turns @[1] into @[11] and @[2] into @[12], and the line number 10 is left
    // alone.
    EXPECT_EQ(editor()->text(), u"10 @[11]=@[12]"_s);
}

// Whatever a tool did to the program, one Undo brings it back.
TEST_F(ToolsTest, EveryToolIsUndoneInOneStep) {
    struct Case {
        const char* name;
        QString program;
        // Each case queues whatever answers its tool will ask for and then fires the tool; the
        // lambdas capture the fixture by reference.
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"line numbers added", u"PRINT 1\r\nEND"_s,
         [&] {
             child<QPushButton>(u"SpeedButton5"_s)->click();
         }},
        {"line numbers removed", u"10 PRINT 1\r\n20 END"_s,
         [&] {
             child<QPushButton>(u"SpeedButton6"_s)->click();
         }},
        {"indentation", u"10 FOR I=1 TO 3\r\n20 PRINT I\r\n30 NEXT"_s,
         [&] {
             boxes.answers << MessageBoxes::Answer::Yes;
             child<QAction>(u"N48"_s)->trigger();
         }},
        {"array data", u"1,2\r\n3"_s,
         [&] {
             ArrayConversionChoice choice;
             choice.scaleText = u"1"_s;
             dialogs.arrayConversionAnswers << choice;
             child<QAction>(u"N28"_s)->trigger();
         }},
        {"subscripts", u"10 @[1]=@[2]\r\n20 END"_s,
         [&] {
             editor()->selectAll();
             SubscriptShiftChoice choice;
             choice.amountText = u"10"_s;
             dialogs.subscriptShiftAnswers << choice;
             child<QAction>(u"N46"_s)->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts a fresh form and closes it at the end, so no undo history carries over
        // to the next case.
        start();
        editor()->setText(c.program);
        c.apply();
        // The tool must have changed the text, or the undo check below would prove nothing.
        ASSERT_NE(editor()->text(), c.program);
        editor()->undo();
        EXPECT_EQ(editor()->text(), c.program);
        closeForm();
    }
}

} // namespace
